#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/MessageCatalogue.h"
#include "game/protocol/protocol_s2c_util.h"
#include "tests/support/FuzzRounds.h"
#include "tests/support/MessageBodies.h"

namespace ink::test {
namespace {

constexpr std::size_t BODY_SIZE = 4096;

int rounds() {
    return fuzzRounds(20);
}

/// Mostly zeros and small numbers, so that counts stay short and both sides of most conditions come up.
std::string plausibleBody(std::mt19937& random) {
    std::string body(BODY_SIZE, '\0');
    const std::size_t gaps = 1 + random() % 24;
    for (std::size_t at = random() % gaps; at < body.size(); at += 1 + random() % gaps) {
        body[at] = static_cast<char>(random() % 16 == 0 ? random() % 128 : random() % 4);
    }
    return body;
}

TEST(AllMessages, AHandledOrSentMessageJoinsTheList) {
    EXPECT_THAT(allMessageKinds(), testing::Contains(testing::Field(&MessageKind::type, S2C_GET_REWARD)));
}

TEST(AllMessages, FuzzedBodiesReadBackAsWrittenAndCutOnesAreRefused) {
    std::mt19937 random(1);
    int readBack = 0;
    for (const MessageKind* kind : allMessageKinds()) {
        SCOPED_TRACE(kind->name());
        for (int round = 0; round < rounds(); ++round) {
            const auto written = rewritten(*kind, plausibleBody(random));
            if (!written || written->empty()) continue;
            ASSERT_EQ(rewritten(*kind, *written), written);
            ++readBack;

            // A cut body can be a valid shorter one, where rows run to its end, but nothing may be made up.
            const std::string cut = written->substr(0, random() % written->size());
            const auto shorter = rewritten(*kind, cut);
            ASSERT_TRUE(!shorter || shorter->size() <= cut.size());
        }
    }
    // Most bodies are read: a reader that refused them all would check nothing here.
    EXPECT_GT(readBack, static_cast<int>(allMessageKinds().size()) * rounds() / 2);
}

}  // namespace

}  // namespace ink::test
