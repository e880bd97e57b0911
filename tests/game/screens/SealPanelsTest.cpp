#include <string>
#include <vector>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/state/AllianceStore.h"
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

}  // namespace
}  // namespace ink::test
