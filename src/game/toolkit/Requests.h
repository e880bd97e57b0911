#pragma once

#include "game/protocol/Dispatch.h"
#include "game/toolkit/ProgressHUD.h"

namespace ink {

/// How long the busy indicator waits for a reply, and how it looks meanwhile.
struct Wait {
    double timeout = REPLY_TIMEOUT;
    ProgressHUD::Look look = ProgressHUD::Look::Dimmed;
};

/// A reply that comes in pages answers with its last one.
template <typename Reply>
bool answersRequest(const Reply& reply) {
    if constexpr (requires { reply.header.isLast(); }) {
        return reply.header.isLast();
    } else {
        return true;
    }
}

/// Shows the busy indicator until one of `Replies` has been booked, or until the time-out. This is for a request that
/// a store's rule sends; `sendAndWait` sends one itself.
template <typename... Replies>
void waitFor(Wait wait = {}) {
    ProgressHUD& indicator = ProgressHUD::show(wait.timeout, wait.look);
    // The listeners go with the indicator, so a reply that comes after the time-out closes nothing.
    (s2c_dispatch_all.listen<Replies>(indicator,
                                      [](const Replies& reply) {
                                          if (answersRequest(reply)) ProgressHUD::close();
                                      }),
     ...);
}

/// Sends a request behind the busy indicator, which closes on the first of `Replies` or at the time-out:
///     sendAndWait<Packet_S2C_BuyStaminaResult>(Packet_C2S_BuyStamina{});
template <typename... Replies, typename Request>
void sendAndWait(const Request& request, Wait wait = {}) {
    waitFor<Replies...>(wait);
    send(request);
}

}  // namespace ink
