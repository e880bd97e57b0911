#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace ink {

/// The oldest of the requests of one kind that wait for their replies, once. Where a reply names nothing of what was
/// asked and the server answers in order, it answers the oldest one.
template <typename Request>
std::optional<Request> takeOldest(std::deque<Request>& pending) {
    if (pending.empty()) return std::nullopt;
    Request oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
}

}  // namespace ink
