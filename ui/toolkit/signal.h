// A change signal that any number of listeners connect to. Each connect gives a Connection that
// disconnects when it is destroyed, so a listener that goes away is never called afterwards,
// and a signal that goes first leaves its connections with nothing to do. Listeners run in the
// order they connected; one that runs may disconnect any listener, itself included, or connect
// new ones, which hear from the next notification on.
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
        const std::uint64_t id = m_state->nextId++;
        m_state->entries.push_back(std::make_unique<Entry>(Entry { id, std::move(listener) }));
        return Connection([weak = std::weak_ptr<State>(m_state), id] {
            if (const auto state = weak.lock())
                state->remove(id);
        });
    }

    bool connected() const { return !m_state->entries.empty(); }

    void notify(Args... args) const {
        if (m_state->entries.empty())
            return;
        // A listener may destroy the signal's owner; the state lives until the loop is over.
        const std::shared_ptr<State> state = m_state;
        ++state->notifying;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = state->entries[i].get();
            if (entry->id != 0)
                entry->listener(args...);
        }
        if (--state->notifying == 0)
            state->sweep();
    }

private:
    struct Entry {
        std::uint64_t id; // 0 once disconnected while listeners were running
        std::function<void(Args...)> listener;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
        int notifying = 0;

        void remove(std::uint64_t id) {
            for (auto& entry : entries) {
                if (entry->id == id)
                    entry->id = 0;
            }
            if (notifying == 0)
                sweep();
        }
        // Slots are dropped only between notifications: a running listener stays alive until it
        // returns.
        void sweep() {
            std::erase_if(entries, [](const auto& entry) { return entry->id == 0; });
        }
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace huemill
