#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace platform {

/// Names one registration. It is never given out again, and the default value names none.
enum class ListenerId : std::uint64_t {};

/// Functions that want to hear of an event. They belong to no screen: who adds one removes it.
template <typename Event>
class Listeners {
public:
    using Listener = std::function<void(const Event&)>;

    ListenerId add(Listener listener) {
        const ListenerId id{++added_};
        listeners_.emplace(id, std::move(listener));
        return id;
    }

    /// Does nothing if the listener is gone. A listener may remove itself or any other.
    void remove(ListenerId id) { listeners_.erase(id); }

    bool empty() const { return listeners_.empty(); }

    /// Calls the listeners in the order in which they were added.
    void notify(const Event& event) const {
        const auto at_start = listeners_;
        for (const auto& [id, listener] : at_start) {
            if (listeners_.contains(id)) {
                listener(event);
            }
        }
    }

private:
    std::map<ListenerId, Listener> listeners_;
    std::uint64_t added_ = 0;
};

}  // namespace platform
