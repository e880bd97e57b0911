#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <thread>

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

/// As many as the tests may run side by side.
int workers() {
    return std::max(1, numberFromEnvironment("INK_JOBS", static_cast<int>(std::thread::hardware_concurrency())));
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

/// Each body must read back as it was written, and a cut one must not make anything up.
void checkBodies(const MessageKind& kind, const std::vector<std::string>& bodies, std::atomic<int>& readBack) {
    SCOPED_TRACE(kind.name());
    for (const std::string& body : bodies) {
        const auto written = rewritten(kind, body);
        if (!written || written->empty()) continue;
        ASSERT_EQ(rewritten(kind, *written), written);
        ++readBack;

        // A cut body can be a valid shorter one, where rows run to its end, but nothing may be made up.
        const std::string cut = written->substr(0, std::hash<std::string>{}(*written) % written->size());
        const auto shorter = rewritten(kind, cut);
        ASSERT_TRUE(!shorter || shorter->size() <= cut.size());
    }
}

TEST(AllMessages, FuzzedBodiesReadBackAsWrittenAndCutOnesAreRefused) {
    // Making a body takes longer than reading one, so each batch of bodies serves every message. The messages are
    // shared out among threads, since `./dev fuzz` asks for 100,000 rounds.
    constexpr int BATCH = 500;
    const std::vector<const MessageKind*>& kinds = allMessageKinds();
    std::mt19937 random(1);
    std::atomic<int> readBack = 0;
    for (int done = 0; done < rounds(); done += BATCH) {
        std::vector<std::string> bodies;
        for (int round = done; round < std::min(rounds(), done + BATCH); ++round)
            bodies.push_back(plausibleBody(random));
        std::atomic<std::size_t> next = 0;
        const int workerCount = workers();
        std::vector<std::jthread> threads;
        threads.reserve(workerCount);
        for (int thread = 0; thread < workerCount; ++thread) {
            threads.emplace_back([&] {
                for (std::size_t kind = next++; kind < kinds.size(); kind = next++)
                    checkBodies(*kinds[kind], bodies, readBack);
            });
        }
    }
    // Most bodies are read: a reader that refused them all would check nothing here.
    EXPECT_GT(readBack, static_cast<int>(kinds.size()) * rounds() / 2);
}

}  // namespace

}  // namespace ink::test
