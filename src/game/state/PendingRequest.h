#pragma once

#include <optional>
#include <utility>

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

}  // namespace ink
