#include <string>
#include <vector>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/state/AllianceStore.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using SealPanelsBoard = Journey;

// The toggle over the roles' board lays it out anew with the next ranking, and not with the other news of the event
// that comes between.
TEST_BOTH_EDITIONS(SealPanelsBoard, TheExpandToggleTakesEffectWithTheNextRanking) {
    launchBare();
    g_alliSealBoard = {};
    const auto& panels = runningScene().add<AlliSealPanels>(AllianceOptionHandlers{});
    std::vector<AlliSealRoleRank> ranked;
    for (int rank = 5; rank >= 1; --rank) {
        ranked.push_back(
            {.role_id = rank, .role_name = {.name = "R" + std::to_string(rank)}, .score = 100 - rank, .rank = rank});
    }
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleRankUpdate{ranked});
    EXPECT_EQ(panels.roleLines().size(), 3u) << "collapsed";

    tap(picture("UI/ui_7_207_1.png"));
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealSelfGangRankUpdate{.score = 40, .rank = 2});
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{.left_time = 300});
    s2c_dispatch_all.deliver(Packet_s2c_AlliUpdateSealInfo{.charac_id = 77, .state = AlliSealStep::Begins});
    EXPECT_EQ(panels.roleLines().size(), 3u) << "no ranking has come since the toggle";
    EXPECT_DOUBLE_EQ(panels.roleBoardBacking().size().height, 23 * 4);

    s2c_dispatch_all.deliver(Packet_s2c_AlliSealRoleRankUpdate{ranked});
    ASSERT_EQ(panels.roleLines().size(), 5u);
    EXPECT_DOUBLE_EQ(panels.roleBoardBacking().size().height, 23 * 6);
    screenshot("alliances/sealRolesExpanded");
}

// The time left reads nought until the first broadcast, counts down from it, and keeps its last second once it has run
// out; only then does a later broadcast start it anew.
TEST_F(SealPanelsBoard, TheTimeLeftHoldsItsLastSecondAndRestartsOnlyOnceOver) {
    launchBare();
    g_alliSealBoard = {};
    const auto& panels = runningScene().add<AlliSealPanels>(AllianceOptionHandlers{});
    EXPECT_EQ(panels.timeLeft(), "00:00:00");
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{.left_time = 3});
    advance(1);
    EXPECT_EQ(panels.timeLeft(), "00:00:02");
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{.left_time = 3600});
    advance(1);
    EXPECT_EQ(panels.timeLeft(), "00:00:01") << "a broadcast while it runs changes nothing";
    advance(3);
    EXPECT_EQ(panels.timeLeft(), "00:00:01") << "over, it keeps the last second it showed";
    s2c_dispatch_all.deliver(Packet_s2c_AlliSealLeftTimeBroadcast{.left_time = 3600});
    advance(1);
    EXPECT_EQ(panels.timeLeft(), "00:59:59");
}

// The sealing panel counts its readiness down every half second from the server's time, the whole seconds left, and is
// ready one tick after the count reaches nought.
TEST_BOTH_EDITIONS(SealPanelsBoard, TheSealingPanelCountsItsReadinessByHalfSeconds) {
    launchBare();
    auto& bar = runningScene().add<AlliSealBar>(
        Packet_s2c_AlliUpdateSealInfo{.state = AlliSealStep::Begins, .max_ready_time = 5}, [] {});
    const auto readiness = [&bar] { return bar.readyLine().text(); };
    EXPECT_EQ(readiness(), commonText("LEAGUE_75", 5));
    for (const int shown : {5, 4, 4, 3, 3, 2, 2, 1, 1, 0}) {
        advance(0.5);
        EXPECT_EQ(readiness(), commonText("LEAGUE_75", shown));
        EXPECT_FALSE(bar.isReady());
        EXPECT_EQ(bar.stateLine().text(), commonText("LEAGUE_78"));
    }
    advance(0.5);
    EXPECT_TRUE(bar.isReady()) << "at the eleventh tick";
    EXPECT_EQ(readiness(), commonText("LEAGUE_84"));
    EXPECT_EQ(bar.stateLine().text(), commonText("LEAGUE_79"));
}

}  // namespace
}  // namespace ink::test
