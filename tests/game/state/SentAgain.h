#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "game/state/PendingRequest.h"
#include "platform/base/Clock.h"

namespace ink::test {

/// A request that the player sends again after the last one's busy indicator gave up on it: the server answers both,
/// in order, and each answer must book what its own request sent.
struct SentAgain {
    const char* what;
    /// Sends the first request, or the later one; false when nothing may be sent.
    std::function<bool(bool later)> send;
    /// The server's answer to the first request, or to a later one.
    std::function<void(bool later)> answer;
    std::function<void()> expectBoth;
};

/// Sends the first request, finds that the later one waits while it does, lets `timeout` pass and sends the later
/// one; then answers both and `answersToNothing` more, which must book nothing.
inline void sendAgainAfterTheTimeOut(const SentAgain& sent, double timeout = REPLY_TIMEOUT, int answersToNothing = 1) {
    SCOPED_TRACE(sent.what);
    ASSERT_TRUE(sent.send(false));
    EXPECT_FALSE(sent.send(true)) << "the first still waits";
    Clock::advance(timeout + 1);
    ASSERT_TRUE(sent.send(true));
    sent.answer(false);
    sent.answer(true);
    for (int answer = 0; answer < answersToNothing; ++answer) sent.answer(true);
    sent.expectBoth();
}

}  // namespace ink::test
