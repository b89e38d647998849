// A change signal that any number of listeners connect to. Each connect gives a Connection that
// disconnects when it is destroyed, so a listener that goes away is never called afterwards,
// and a signal that goes first leaves its connections with nothing to do. Listeners run in the
// order they connected; one that runs may disconnect any listener, itself included, or connect
// new ones, which hear from the next notification on. A listener must not destroy the signal it
// is called from: a grid notifies for every cell it writes, so a notification takes no share
// of the signal's state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace huemill {

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect)
        : m_disconnect(std::move(disconnect)) { }
    Connection(Connection&& other) noexcept
        : m_disconnect(std::exchange(other.m_disconnect, {})) { }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_disconnect = std::exchange(other.m_disconnect, {});
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto disconnect = std::exchange(m_disconnect, {}))
            disconnect();
    }

private:
    std::function<void()> m_disconnect;
};

template<typename... Args> class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(std::function<void(Args...)> listener) {
        if (!m_state)
            m_state = std::make_shared<State>();
        State& state = *m_state;
        const std::uint64_t id = state.nextId++;
        // While listeners run, a new one waits: adding it could move the one that is running.
        (state.notifying ? state.joining : state.entries)
            .push_back(Entry { id, std::move(listener) });
        return Connection([weak = std::weak_ptr<State>(m_state), id] {
            if (const auto locked = weak.lock())
                locked->remove(id);
        });
    }

    bool connected() const {
        return m_state && (!m_state->entries.empty() || !m_state->joining.empty());
    }

    // Inlined where it is sent: a grid notifies for every cell it writes.
    [[gnu::always_inline]] void notify(Args... args) const {
        if (!m_state || m_state->entries.empty())
            return;
        const Notifying notifying(*m_state);
        for (const Entry& entry : m_state->entries) {
            if (entry.id != 0)
                entry.listener(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id; // 0 once disconnected while listeners were running
        std::function<void(Args...)> listener;
    };
    struct State {
        std::vector<Entry> entries;
        std::vector<Entry> joining; // connected while listeners were running
        std::uint64_t nextId = 1;
        int notifying = 0;
        bool disconnected = false; // some entry waits to be dropped

        void remove(std::uint64_t id) {
            for (std::vector<Entry>* list : { &entries, &joining }) {
                for (Entry& entry : *list) {
                    if (entry.id == id)
                        entry.id = 0;
                }
            }
            disconnected = true;
            if (notifying == 0)
                settle();
        }
        // Entries change only between notifications: a running listener stays where it is until
        // it returns.
        void settle() {
            std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
            for (Entry& entry : joining) {
                if (entry.id != 0)
                    entries.push_back(std::move(entry));
            }
            joining.clear();
            disconnected = false;
        }
    };

    // Counts a notification while it runs, also when a listener throws, and lets the entries
    // change once the last one ends.
    struct Notifying {
        explicit Notifying(State& counted)
            : state(counted) {
            ++state.notifying;
        }
        ~Notifying() {
            if (--state.notifying == 0 && (state.disconnected || !state.joining.empty()))
                state.settle();
        }
        Notifying(const Notifying&) = delete;
        Notifying& operator=(const Notifying&) = delete;
        State& state;
    };

    // Made at the first connect: most models of a window no one shows have no listener.
    std::shared_ptr<State> m_state;
};

} // namespace huemill
