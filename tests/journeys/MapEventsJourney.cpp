#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_escapeKill.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// Joining stays open for two minutes after the first query; the fight lasts ten.
constexpr double UNTIL_START = 120, FIGHT = 600;
constexpr std::int64_t FAR_RIVAL = 930004, LATECOMER = 930051;

class MapEventsJourney : public Journey {
protected:
    static const EscapeTexts& texts() { return g_escapeConfig->text; }

    EscapeKillLayer& joinEscape() {
        EscapeKillLayer::loadEscape();
        tap(text(texts().enter_confirm));
        tap("common.label.yes");
        return waitFor<EscapeKillLayer>();
    }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

// The veteran joins with a key while joining is open, may not attack before the start, then taps a rival across the
// map: his figure walks up to it and attacks on arrival. The fight's log row replays the fight, and when the event
// ends the reward popup leads back to the city.
TEST_BOTH_EDITIONS(MapEventsJourney, JoinsTheEscapeKillWalksUpToARivalBeatsItAndTakesTheReward) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    ASSERT_TRUE(g_escapeKill);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_READY);
    const int key = g_escapeConfig->config.con_entry_key;
    const int keys = getCurrentItemCount(key);
    const std::optional<std::int64_t> keyRow = getCurrentItemId(key);

    EscapeKillLayer& layer = joinEscape();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_EscapeKillJoin>().key_id, keyRow);
    EXPECT_EQ(getCurrentItemCount(key), keys - 1);
    EXPECT_EQ(layer.killerList().size(), 7u);
    EXPECT_EQ(layer.playerCount().text(), fillPlaceholders(texts().player_few_value, {7}));
    screenshot("escapekill/ready");

    tap(*layer.findAvatar(FAR_RIVAL));
    EXPECT_TRUE(tipped(texts().cannotFight_value));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 0);
    advance(5);
    EXPECT_TRUE(layer.findAvatar(LATECOMER)) << "a latecomer joined";

    jump(UNTIL_START);
    advance(0.5);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_RUNNING);
    EXPECT_TRUE(tipped(texts().states.at(1).value));

    // Too far to strike: the lead walks up first, and the attack goes out when his own walk ends.
    tap(*layer.findAvatar(FAR_RIVAL));
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 0);
    EXPECT_GE(server.count<Packet_C2S_MapRoleMove>(), 1);
    advance(2);
    ASSERT_EQ(server.count<Packet_C2S_EscapeKillFight>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_EscapeKillFight>().roleid, FAR_RIVAL);
    advance(1);
    EXPECT_FALSE(layer.findAvatar(FAR_RIVAL)) << "beaten to nothing, the rival left the map";
    ASSERT_GE(layer.logTexts().size(), 2u);
    EXPECT_EQ(layer.logTexts()[0], texts().attackLogs.at(2).value);
    EXPECT_NE(layer.fightCooldown().text(), commonText("battle.label.allowFight"));
    screenshot("escapekill/fought");

    tap(containing(commonText("battle.label.report")).in(layer));
    watchFight();

    jump(FIGHT);
    advance(1);
    RewardLayer& reward = waitFor<RewardLayer>();
    screenshot("escapekill/reward");
    tap(picture("UI/029.png").in(reward));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 1);
}

}  // namespace
}  // namespace ink::test
