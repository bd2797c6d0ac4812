#pragma once
// Event<Args...>: a synchronous callback list. Listeners run in subscription order; unsubscribing
// (any listener, even the running one) during a raise is safe, and listeners added during a raise
// first run at the next raise. The event owns its listener functions; a Subscription token owns
// one subscription and ends it when it goes away (it must not outlive the event, or the event
// must be class-wide).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

struct EventArgs {};

template <class... Args>
class Event;

// A move-only subscription token; unsubscribes when destroyed or reset.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_cancel) std::exchange(_cancel, nullptr)();
    }
    bool Active() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener and returns its id for Unsubscribe.
    Id Subscribe(Listener listener) {
        State& s = *_state;
        Id id = ++s.nextId;
        // During a raise the new listener waits apart, so the running ones keep their storage.
        (s.raising ? s.added : s.listeners).push_back({id, std::move(listener)});
        return id;
    }

    // Adds a listener owned by the returned token.
    [[nodiscard]] Subscription Connect(Listener listener) {
        Id id = Subscribe(std::move(listener));
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }

    void Unsubscribe(Id id) { Remove(*_state, id); }
    void Clear() {
        for (auto& l : _state->listeners) l.id = 0;
        for (auto& l : _state->added) l.id = 0;
        Compact(*_state);
    }

    bool HasListeners() const { return ListenerCount() > 0; }
    int ListenerCount() const {
        int n = 0;
        for (auto& l : _state->listeners) n += l.id != 0;
        for (auto& l : _state->added) n += l.id != 0;
        return n;
    }

    void Raise(Args... args) {
        auto keep = _state;  // a listener may destroy the owner of this event
        State& s = *keep;
        ++s.raising;
        const size_t count = s.listeners.size(), added = s.added.size();
        // `listeners` neither grows nor shrinks while raising (an unsubscribed entry only loses its
        // id), so each runs in place.
        for (size_t i = 0; i < count; ++i)
            if (s.listeners[i].id != 0) s.listeners[i].fn(args...);
        // Those added by an outer raise of this event; copied, as `added` may grow while one runs.
        for (size_t i = 0; i < added; ++i) {
            if (s.added[i].id == 0) continue;
            Listener fn = s.added[i].fn;
            fn(args...);
        }
        if (--s.raising == 0) Compact(s);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    struct State {
        std::vector<Entry> listeners;
        std::vector<Entry> added;  // subscribed during a raise; joins `listeners` when it ends
        Id nextId = 0;
        int raising = 0;
    };

    static void Remove(State& s, Id id) {
        for (auto& l : s.listeners)
            if (l.id == id) l.id = 0;
        for (auto& l : s.added)
            if (l.id == id) l.id = 0;
        if (s.raising == 0) Compact(s);
    }
    static void Compact(State& s) {
        if (s.raising != 0) return;
        std::erase_if(s.listeners, [](const Entry& e) { return e.id == 0; });
        for (Entry& e : s.added)
            if (e.id != 0) s.listeners.push_back(std::move(e));
        s.added.clear();
    }

    std::shared_ptr<State> _state;
};

}  // namespace Engine
