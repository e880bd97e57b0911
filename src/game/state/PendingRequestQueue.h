#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "game/state/PendingRequest.h"
#include "platform/base/Clock.h"

namespace ink {

/// The requests of one kind that were sent and are not answered yet, oldest first. As with `PendingRequest`, one
/// waits at a time; but a request sent again after the last one's time-out does not take that one's place: the
/// server answers both, in the order they were sent, and each answer is booked by what its own request sent.
template <typename Request>
class PendingRequestQueue {
public:
    /// Remembers the request. False, and nothing must be sent, while the last one sent waits for its reply.
    [[nodiscard]] bool begin(Request sent, double timeout = REPLY_TIMEOUT) {
        if (isWaiting()) return false;
        queue(std::move(sent), timeout);
        return true;
    }

    /// Remembers a request that is sent whether or not another waits, such as one the player cannot be kept from; the
    /// wait is this one's from now on.
    void queue(Request sent, double timeout = REPLY_TIMEOUT) {
        // A request whose answer never came would otherwise be kept for ever.
        if (requests.size() == MAX_UNANSWERED) requests.pop_front();
        requests.push_back(std::move(sent));
        deadline = Clock::now() + timeout;
    }

    bool isWaiting() const { return !requests.empty() && Clock::now() < deadline; }

    /// The oldest request not yet answered, once; nothing when every one has had its answer.
    std::optional<Request> take() {
        if (requests.empty()) return std::nullopt;
        Request oldest = std::move(requests.front());
        requests.pop_front();
        return oldest;
    }

    /// The oldest request not yet answered that `isAnswered` accepts, once. Requests of several kinds that share one
    /// queue are answered by replies of their own kinds: one whose reply never came must not stand in front of the
    /// answer to a later one of another kind.
    template <typename Predicate>
    std::optional<Request> takeFirst(Predicate isAnswered) {
        const auto found = std::find_if(requests.begin(), requests.end(), isAnswered);
        if (found == requests.end()) return std::nullopt;
        Request answered = std::move(*found);
        requests.erase(found);
        return answered;
    }

    /// The oldest request not yet answered that `isAnswered` accepts, left in place: for a reply in several messages,
    /// whose last one takes it. Null when there is none.
    template <typename Predicate>
    const Request* findFirst(Predicate isAnswered) const {
        const auto found = std::find_if(requests.begin(), requests.end(), isAnswered);
        return found == requests.end() ? nullptr : &*found;
    }

    /// The oldest request not yet answered, for a reply that must see what it answers before it takes it. Null when
    /// every one has had its answer.
    const Request* peek() const { return requests.empty() ? nullptr : &requests.front(); }

private:
    static constexpr std::size_t MAX_UNANSWERED = 4;
    std::deque<Request> requests;
    double deadline = 0;
};

}  // namespace ink
