#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace ink {

// Requests of one kind that may be sent before the last one is answered, kept oldest first. Where only one waits at a
// time, `PendingRequestQueue` keeps them instead.

/// More than this many unanswered can only be requests whose answers never came: the oldest of them goes.
inline constexpr std::size_t MAX_UNANSWERED_AT_ONCE = 16;

/// Keeps a request that has been sent until its reply.
template <typename Request>
void keepForReply(std::deque<Request>& pending, Request sent) {
    if (pending.size() == MAX_UNANSWERED_AT_ONCE) pending.pop_front();
    pending.push_back(std::move(sent));
}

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
