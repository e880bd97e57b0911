#include <random>

#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Clock.h"
#include "platform/engine/Director.h"
#include "tests/support/FuzzRounds.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// A player who taps, drags and types at random, on a network that is late, drops and fails. The game may refuse,
// complain and start over, but never crash, hang, leak or stay covered by its busy screen. `./dev fuzz` plays
// 100,000 frames; the tests a few thousand.

constexpr double FRAME = Director::FRAME_SECONDS;
constexpr int SHORT_RUN_FRAMES = 3000, LONG_RUN_FRAMES = 100'000;
constexpr double WIDTH = 480, HEIGHT = 320;

/// Words that a field may be given: plain, in both scripts, markup and its look-alikes, and the very long.
const std::vector<std::string> WORDS{"abc",
                                     "侠客",
                                     "Tiêu Dao",
                                     "<font color='#f00'>x</font>",
                                     "&amp;<",
                                     "%s%d",
                                     "\\n\"'",
                                     "0",
                                     "-1",
                                     "99999999999",
                                     "",
                                     "\xe4\xb8\xad",
                                     "<a href='event:1'>",
                                     std::string(300, 'w')};

class MonkeyFuzz : public Journey {
protected:
    // The resource host fails on purpose, so pictures go missing.
    MonkeyFuzz() { allowMissing(""); }

    void play(int frames) {
        const double end = Clock::now() + frames * FRAME;
        while (Clock::now() < end) {
            if (hasExited()) restart();
            act();
        }
        calmTheNetwork();
    }

    void calmTheNetwork() {
        server.refuseConnections(false);
        server.releaseReplies();
        server.web.release();
        netTrouble = 0;
    }

private:
    Point anywhere() { return {uniform(0, WIDTH), uniform(0, HEIGHT)}; }
    double uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }
    int chance() { return static_cast<int>(random() % 100); }

    void act() {
        const int roll = chance();
        if (roll < 55) {
            tapAt(anywhere());
        } else if (roll < 70) {
            drag(anywhere(), anywhere());
        } else if (roll < 78) {
            typeSomething();
        } else if (roll < 82) {
            pressBack();
        } else if (roll < 92) {
            advance(uniform(FRAME, 3));
        } else {
            makeTrouble();
        }
        // Trouble lasts a while, then the network mends.
        if (netTrouble > 0 && --netTrouble == 0) calmTheNetwork();
    }

    void typeSomething() {
        tapAt(anywhere());
        if (!director().textFocus()) return;
        director().typeText(WORDS[random() % WORDS.size()]);
        director().clearTextFocus();
        settle();
    }

    void makeTrouble() {
        switch (random() % 5) {
            case 0: server.holdReplies(); break;
            case 1: server.dropConnections(); break;
            case 2: server.refuseConnections(); break;
            case 3: server.web.fail(""); break;
            default: server.web.hold(""); break;
        }
        netTrouble = 5 + static_cast<int>(random() % 60);
    }

    std::mt19937 random{1};
    int netTrouble = 0;
};

TEST_F(MonkeyFuzz, PlaysTheVeteranAtRandomOnABadNetwork) {
    enterGameAsVeteran();
    play(isLongFuzzRun() ? LONG_RUN_FRAMES : SHORT_RUN_FRAMES);
    // Every wait runs out once the network is well again.
    advance(4 * PATIENCE);
    EXPECT_FALSE(ProgressHUD::isOpen());
    // It did play: the taps reached the screens, and they asked the server for things.
    EXPECT_GT(server.receivedTypes().size(), 15U);
    screenshot("monkey/veteran");
}

TEST_F(MonkeyFuzz, PlaysANewcomerAtRandomOnABadNetwork) {
    enterGame();
    play(isLongFuzzRun() ? LONG_RUN_FRAMES / 4 : SHORT_RUN_FRAMES / 2);
    advance(4 * PATIENCE);
    EXPECT_FALSE(ProgressHUD::isOpen());
}

}  // namespace
}  // namespace ink::test
