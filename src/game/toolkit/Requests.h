#pragma once

#include <functional>

#include "game/protocol/Dispatch.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Clock.h"

namespace ink {

/// How long the busy indicator waits for a reply, and how it looks meanwhile.
struct Wait {
    double timeout = REPLY_TIMEOUT;
    ProgressHUD::Look look = ProgressHUD::Look::Dimmed;
    /// Runs when the indicator ends without its answer: at the time-out, or when another takes its place.
    std::function<void()> onTimeout = {};
};

/// A reply that comes in pages answers with its last one, unless each of its packets is whole and answers.
template <typename Reply>
bool answersRequest(const Reply& reply) {
    if constexpr (
        !requires { Reply::EACH_PACKET_ANSWERS; } && requires { reply.header.isLast(); }) {
        return reply.header.isLast();
    } else {
        return true;
    }
}

/// Closes `indicator` on a booked `Reply` that answers and that `ends` accepts. The listener goes with the indicator,
/// so a reply that comes after the time-out closes nothing.
template <typename Reply, typename Ends>
void closeOnReply(ProgressHUD& indicator, Ends ends) {
    s2c_dispatch_all.listen<Reply>(indicator, [ends = std::move(ends)](const Reply& reply) {
        if (answersRequest(reply) && ends(reply) && !ProgressHUD::isHeld()) ProgressHUD::closeQuietly();
    });
}

/// Shows the busy indicator until one of `Replies` has been booked while `isOver` holds, or until the time-out: for a
/// request of several steps, whose last step or a refusal at any of them ends it.
template <typename... Replies>
void waitUntil(const std::function<bool()>& isOver, Wait wait = {}) {
    ProgressHUD& indicator = ProgressHUD::show(wait.timeout, wait.look, std::move(wait.onTimeout));
    (closeOnReply<Replies>(indicator, [isOver](const Replies&) { return isOver(); }), ...);
}

/// Shows the busy indicator until one of `Replies` has been booked, or until the time-out. This is for a request that
/// a store's rule sends; `sendAndWait` sends one itself. A screen that shows the reply after an effect keeps the
/// indicator over it with `ProgressHUD::holdPastReply`.
template <typename... Replies>
void waitFor(Wait wait = {}) {
    waitUntil<Replies...>([] { return true; }, std::move(wait));
}

/// Shows the busy indicator until a `Reply` that `isDone` accepts has been booked, or until the time-out: for a request
/// whose refusal shows at most a tip and leaves the waiting to the time-out.
///     waitUntilDone<Packet_S2C_SuitStoneUpgradeResult>([](const auto& reply) { return reply.result == Done; });
template <typename Reply>
void waitUntilDone(std::function<bool(const Reply&)> isDone, Wait wait = {}) {
    closeOnReply<Reply>(ProgressHUD::show(wait.timeout, wait.look, std::move(wait.onTimeout)), std::move(isDone));
}

/// The same for replies that come in chunks, when the first chunk is the answer: the indicator closes on any chunk of
/// one of `Replies`, before the reply is whole.
template <typename... Replies>
void waitForFirstChunk(Wait wait = {}) {
    ProgressHUD& indicator = ProgressHUD::show(wait.timeout, wait.look, std::move(wait.onTimeout));
    (s2c_dispatch_all.listenChunks<Replies>(indicator,
                                            [] {
                                                if (!ProgressHUD::isHeld()) ProgressHUD::closeQuietly();
                                            }),
     ...);
}

/// Waits for one of `Replies` without the busy indicator, for a screen whose other controls stay usable while its
/// request is under way (a button that stays off until its answer): `over` runs once, on the first of them (the last
/// page of a paged one) or at the time-out, unless `screen` has gone by then.
///     if (demotionEquip(id, level)) awaitReply<Packet_S2C_DemotionEquipResult>(*this, [this] { allowDemotion(); });
/// With `accepts`, an answer that it refuses ends the wait too, but runs nothing: the screen stays as it was.
template <typename... Replies, typename Accepts>
void awaitReply(Node& screen, Accepts accepts, std::function<void()> over, double timeout = REPLY_TIMEOUT) {
    static_assert(sizeof...(Replies) > 0, "a wait for no reply is a timer");
    // The wait is a node of the screen's, so that its listeners and its time-out end with the screen and each other.
    Node& wait = screen.add<Node>();
    const auto end = [&wait, over = std::move(over)](bool runs) {
        const std::function<void()> call = runs ? over : nullptr;
        wait.removeFromParent();
        if (call) call();
    };
    wait.after(timeout, [end] { end(true); });
    (s2c_dispatch_all.listen<Replies>(wait,
                                      [end, accepts](const Replies& reply) {
                                          if (answersRequest(reply)) end(accepts(reply));
                                      }),
     ...);
}

template <typename... Replies>
void awaitReply(Node& screen, std::function<void()> over, double timeout = REPLY_TIMEOUT) {
    awaitReply<Replies...>(
        screen, [](const auto&) { return true; }, std::move(over), timeout);
}

/// Shows the busy indicator over what a screen plays with no request under way (a guided flight, a walk), until the
/// end of it releases the hold that this gives, or until the time-out:
///     mainHero->walkTo(end, seconds, [walk = busyUntilReleased({.timeout = WALK_WAIT})] { walk.release(); });
inline ProgressHUD::Hold busyUntilReleased(Wait wait = {}) {
    waitFor<>(std::move(wait));
    return ProgressHUD::holdPastReply();
}

/// Sends a request behind the busy indicator, which closes on the first of the replies named or at the time-out:
///     sendAndWait<Packet_S2C_BuyStaminaResult>(Packet_C2S_BuyStamina{});
/// At least one reply must be named; for a request that only holds the player off, see `sendAndWaitOutTimeout`.
template <typename Reply, typename... Replies, typename Request>
void sendAndWait(const Request& request, Wait wait = {}) {
    waitFor<Reply, Replies...>(std::move(wait));
    send(request);
}

/// Sends a request behind the busy indicator, which no reply closes: it only waits out its time-out, so that the
/// player cannot send the request again meanwhile.
template <typename Request>
void sendAndWaitOutTimeout(const Request& request, Wait wait = {}) {
    waitFor<>(std::move(wait));
    send(request);
}

/// The same for a request to a web service: shows the busy indicator, and turns `done` into the request's completion,
/// which closes the indicator before it runs. A completion that comes after the time-out closes no later indicator.
///     curl_server_list(*this, busyUntilDone({.timeout = LIST_PATIENCE}, [this](const auto& servers) { ... }));
template <typename Done>
auto busyUntilDone(Wait wait, Done done) {
    const Handle<ProgressHUD> indicator = ProgressHUD::show(wait.timeout, wait.look, std::move(wait.onTimeout));
    return [indicator, done = std::move(done)](const auto&... results) {
        if (indicator) ProgressHUD::closeQuietly();
        done(results...);
    };
}

/// The same, and `done` learns whether the player still waited for the reply when it came: once the wait has given
/// up the screen is the player's again, and a failure that comes then tells nothing over it.
template <typename Done>
auto busyUntilAnswered(Wait wait, Done done) {
    const double until = Clock::now() + wait.timeout;
    return busyUntilDone(std::move(wait), [until, done = std::move(done)](const auto&... results) {
        done(results..., Clock::now() < until);
    });
}

}  // namespace ink
