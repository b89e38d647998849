// A change signal that any number of listeners connect to. Each connect gives a Connection that
// disconnects when it is destroyed, so a listener that goes away is never called afterwards,
// and a signal that goes first leaves its connections with nothing to do. Listeners run in the
// order they connected; one that runs may disconnect any listener, itself included, or connect
// new ones, which hear from the next emit on.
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
        m_state->slots.push_back(std::make_unique<Slot>(Slot { id, std::move(listener) }));
        return Connection([weak = std::weak_ptr<State>(m_state), id] {
            if (const auto state = weak.lock())
                state->remove(id);
        });
    }

    bool connected() const { return !m_state->slots.empty(); }

    void emit(Args... args) const {
        if (m_state->slots.empty())
            return;
        // A listener may destroy the signal's owner; the state lives until the loop is over.
        const std::shared_ptr<State> state = m_state;
        ++state->emitting;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->id != 0)
                slot->listener(args...);
        }
        if (--state->emitting == 0)
            state->sweep();
    }

private:
    struct Slot {
        std::uint64_t id; // 0 once disconnected while listeners were running
        std::function<void(Args...)> listener;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int emitting = 0;

        void remove(std::uint64_t id) {
            for (auto& slot : slots) {
                if (slot->id == id)
                    slot->id = 0;
            }
            if (emitting == 0)
                sweep();
        }
        // Slots are dropped only between emits: a running listener stays alive until it returns.
        void sweep() {
            std::erase_if(slots, [](const auto& slot) { return slot->id == 0; });
        }
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace huemill
