#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "game/state/RequestQueue.h"
#include "platform/base/Clock.h"

namespace ink {

/// How long a request waits for its reply before the player may go on: the busy indicator's time-out, and a pending
/// request's.
inline constexpr double REPLY_TIMEOUT = 10;

/// What was sent and is not answered yet. It lives in the feature's store, so that the reply is booked by what was
/// asked for, whatever the screen shows by then.
template <typename Request>
class PendingRequest {
public:
    /// Remembers the request. False, and nothing must be sent, while an earlier one waits for its reply.
    [[nodiscard]] bool begin(Request sent, double timeout = REPLY_TIMEOUT) {
        if (isWaiting()) return false;
        request = std::move(sent);
        deadline = Clock::now() + timeout;
        return true;
    }

    bool isWaiting() const { return request && Clock::now() < deadline; }

    /// The request that a reply answers, once. A reply that comes after the time-out still finds it.
    std::optional<Request> take() { return std::exchange(request, std::nullopt); }

    /// For replies that come in several messages. Null when nothing is pending.
    const Request* peek() const { return request ? &*request : nullptr; }

private:
    std::optional<Request> request;
    double deadline = 0;
};

/// The same for a request whose every answer changes something: one sent again after the time-out of the first is
/// kept beside it, and as the server answers in order, each reply takes the oldest.
template <typename Request>
class PendingRequests {
public:
    /// False, and nothing must be sent, while the newest one waits for its reply.
    [[nodiscard]] bool begin(Request sent, double timeout = REPLY_TIMEOUT) {
        if (isWaiting()) return false;
        requests.push_back(std::move(sent));
        deadline = Clock::now() + timeout;
        return true;
    }

    bool isWaiting() const { return !requests.empty() && Clock::now() < deadline; }

    std::optional<Request> take() { return takeOldest(requests); }

private:
    std::deque<Request> requests;
    double deadline = 0;
};

}  // namespace ink
