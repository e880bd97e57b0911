/*
 * Plays the server for the escape-kill event and the bridge crossing, and checks what each packet
 * leaves behind in the game's state. A test sets the role's globals, delivers packets through
 * s2c_dispatch_all, then reads the stores, the raised signals, the tips and the red dots. Joins
 * and crossings count only as answers to a request, so those tests first open one with begin or
 * sendCrossBridge. Notices such as arrivals, fights and rewards need no request. No test opens a
 * map: the stores have to be right without one.
 */
#include <gmock/gmock.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/state/BridgeStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RedDots.h"
#include "game/tables/xml_escapeKill.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// Reads back what the event's notices post, and the texts from the event's table that the posts
// are compared with. Expected lines are built from that table, so a changed wording in it does not
// break the tests.
class MapEventReplies : public StateTest {
protected:
    /// The words of the system lines posted since the test began.
    static std::vector<std::string> systemLines() {
        // A chat line is held as parts, so the texts of its parts are joined first: the tests
        // compare whole lines and do not depend on where a line is split.
        std::vector<std::string> posted;
        for (const ChatMessage& line : g_chatMsg) {
            if (line.channel_id != ChatChannel::CC_SYSTEM) continue;
            std::string text;
            for (const ChatMessagePart& part : line.msg) text += part.text;
            posted.push_back(text);
        }
        return posted;
    }

    // The tests below use 0 for the ready phase and 2 for the ended one. The lookup uses at, so a
    // phase that the table lacks throws instead of comparing against an empty text.
    static const EscapeStateTexts& phase(int state) { return g_escapeConfig->text.states.at(state); }
};

// Query, ready notice and start notice arrive in the order of a real event, and each assertion
// reads the same g_escapeKill record, which every packet overwrites with its own state and
// countdown.
TEST_F(MapEventReplies, ThePhasesReplaceTheRecordAndLightTheDotOnlyWhileJoiningIsOpen) {
    // Starting without a record proves that the one checked below came from the query.
    EXPECT_FALSE(g_escapeKill);
    // The role is below the event's level: the query leaves the dot off, the ready notice lights it for everyone.
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillQueryResult{.state = ESCAPE_KILL_READY, .count_down = 90});
    ASSERT_TRUE(g_escapeKill);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_READY);
    EXPECT_EQ(g_escapeKill->count_down.left(), 90);
    EXPECT_FALSE(isButtonMarked(BTN_ESCAPEKILL));

    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillReadyNtf{.count_down = 150});
    EXPECT_TRUE(isButtonMarked(BTN_ESCAPEKILL));
    // The 150 seconds are told as minutes and seconds: 150 = 2 x 60 + 30, hence {2, 30}. The
    // notice raises two tips, but only the first is also posted as a system line.
    EXPECT_THAT(raisedTips, ElementsAre(phase(0).value, fillPlaceholders(phase(0).tips, {2, 30})));
    EXPECT_THAT(systemLines(), ElementsAre(phase(0).value));

    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillStartNtf{.count_down = 600});
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_RUNNING);
    EXPECT_EQ(g_escapeKill->count_down.left(), 600);
    EXPECT_FALSE(isButtonMarked(BTN_ESCAPEKILL));
}

// Two maps end one after the other, and each posts a line of its own although the record they
// share just stays ended. The expected lines run the names through fillPlaceholders as well, so
// the markup in the first name is compared with that function's output and not with a literal.
TEST_F(MapEventReplies, EachMapsEndPostsItsSurvivorEscaped) {
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillEndNtf{.scene_id = 1, .name = "<b>x</b>", .if_lvl = 12});
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillEndNtf{.scene_id = 9, .name = "y"});
    ASSERT_TRUE(g_escapeKill);
    EXPECT_EQ(g_escapeKill->state, ESCAPE_KILL_ENDED);
    // The end notice carries no countdown, so the record must read 0 and not keep an earlier one.
    EXPECT_EQ(g_escapeKill->count_down.left(), 0);
    // A map that the table lacks has no level band.
    EXPECT_THAT(systemLines(), ElementsAre(fillPlaceholders(phase(2).value, {"20~34", "<b>x</b>"}),
                                           fillPlaceholders(phase(2).value, {"", "y"})));
}

// The join reply does not say which key was used: the item id given to begin links the two. The
// count of the key's model therefore goes 2, 2, 1, 0 through the four stages below.
TEST_F(MapEventReplies, OnlyAnAskedJoinSpendsTheKeyAndLetsIn) {
    const int key = g_escapeConfig->config.con_entry_key;
    // One stack of two keys, enough for exactly the two joins that succeed.
    allEquipments = {{.id = 31, .model_id = key, .count = 2}};
    int letIn = 0;
    std::vector<EscapeJoinResult> refused;
    escapeKillJoined.connect(listener, [&](const auto&) { ++letIn; });
    escapeKillRefused.connect(listener, [&](EscapeJoinResult result) { refused.push_back(result); });

    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_OK});
    EXPECT_EQ(letIn, 0) << "nobody asked";
    EXPECT_EQ(getCurrentItemCount(key), 2);

    ASSERT_TRUE(g_escapeKillRequests.join.begin(31));
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_FULL});
    EXPECT_THAT(refused, ElementsAre(EscapeJoinResult::JOIN_FULL));
    EXPECT_EQ(getCurrentItemCount(key), 2);

    // The refusal has settled the first request, so a new one can begin at once without waiting
    // for a time-out.
    ASSERT_TRUE(g_escapeKillRequests.join.begin(31));
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_OK});
    EXPECT_EQ(letIn, 1);
    EXPECT_EQ(getCurrentItemCount(key), 1);

    // A join sent again after the last one's time-out: the late refusal answers the first, and the second lets in.
    ASSERT_TRUE(g_escapeKillRequests.join.begin(31));
    // One past the time-out ends the wait, so that begin accepts a second request while the first
    // is still owed an answer.
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(g_escapeKillRequests.join.begin(31));
    // Replies are matched to joins in the order of asking. Were this refusal taken for the second
    // join, the OK that follows would find no request and spend no key.
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_FULL});
    EXPECT_EQ(letIn, 1);
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_OK});
    EXPECT_EQ(letIn, 2);
    EXPECT_EQ(getCurrentItemCount(key), 0);
}

// The field is filled by the join's own player list and then kept up by notices. Its size goes
// from 2 to 3 with the arrival, to 2 with the fall of role 3, to 1 when role 2 leaves and to 0
// when the player does.
TEST_F(MapEventReplies, TheFieldFollowsArrivalsFightsAndDeparturesWithoutTheMap) {
    ASSERT_TRUE(g_escapeKillRequests.join.begin(31));
    Packet_S2C_EscapeKillJoinResult joined{.result = EscapeJoinResult::JOIN_OK, .scene_id = 1};
    joined.player = {{.role_id = g_leadHero.roleid, .x = 900, .y = 560, .hp_percent = 100},
                     {.role_id = 2, .x = 1000, .y = 600, .hp_percent = 60}};
    s2c_dispatch_all.deliver(joined);
    // The listeners are connected after the join, so the two players it listed are not counted
    // among the arrivals.
    std::vector<std::int64_t> arrived, left;
    int fights = 0;
    escapeKillArrived.connect(listener, [&](const EscapeKillPlayerInfo& player) { arrived.push_back(player.role_id); });
    escapeKillLeft.connect(listener, [&](std::int64_t roleId) { left.push_back(roleId); });
    escapeKillFought.connect(listener, [&](const auto&) { ++fights; });

    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillJoinNtf{{.role_id = 3, .x = 700, .y = 500, .hp_percent = 100}});
    EXPECT_THAT(arrived, ElementsAre(3));
    ASSERT_EQ(g_escapeKillField.players.size(), 3u);

    // Role 2 beats role 3, who falls for good; a side that is not on the field is left out.
    s2c_dispatch_all.deliver(
        Packet_S2C_EscapeKillFightNtf{.result = EscapeFightResult::FIGHT_SUC,
                                      .atker = {.id = 2, .iflvl = 40, .x = 720, .y = 510, .life_percent = 30},
                                      .target = {.id = 3, .iflvl = 12, .x = 700, .y = 500, .life_percent = 0},
                                      .pk_result = EscapePkResult::AttackerWon});
    // Role 77 was never listed or announced, so the fight must not add it, yet the other side is
    // still updated: role 2 moves from x 720 to 730 and drops from 30 to 20 percent.
    s2c_dispatch_all.deliver(
        Packet_S2C_EscapeKillFightNtf{.result = EscapeFightResult::FIGHT_SUC,
                                      .atker = {.id = 77, .life_percent = 50},
                                      .target = {.id = 2, .iflvl = 40, .x = 730, .y = 515, .life_percent = 20}});
    // This refusal names neither side, so it changes no player, but it still raises the signal and
    // makes the third fight.
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillFightNtf{.result = EscapeFightResult::FIGHT_PK_CD});
    EXPECT_EQ(fights, 3) << "a refusal reaches the map too";
    EXPECT_EQ(g_escapeKillField.find(3), nullptr);
    EXPECT_EQ(g_escapeKillField.find(77), nullptr);
    const EscapeKillPresence* rival = g_escapeKillField.find(2);
    ASSERT_NE(rival, nullptr);
    // Neither the join list nor an arrival gave role 2 an iflvl, so the 40 can only come from the
    // fights.
    EXPECT_EQ(rival->iflvl, 40);
    EXPECT_EQ(rival->player.x, 730);
    EXPECT_EQ(rival->player.hp_percent, 20);

    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillLeaveNtf{.role_id = 2});
    EXPECT_EQ(g_escapeKillField.players.size(), 1u);
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillLeaveNtf{.role_id = g_leadHero.roleid});
    EXPECT_TRUE(g_escapeKillField.players.empty()) << "the player's own departure empties the field";
    // Role 3 is missing here: falling in a fight takes a player off the field without raising
    // escapeKillLeft.
    EXPECT_THAT(left, ElementsAre(2, g_leadHero.roleid));
}

// Both are booked in the field for the map to tell, whoever killed first; without the map nothing is told.
TEST_F(MapEventReplies, FirstBloodAndTheRewardReachThePurseWithoutTheMap) {
    // The signals are counted apart from the money, since another's first blood raises one but
    // pays nothing.
    int firstBloods = 0, rewards = 0;
    escapeKillFirstBlood.connect(listener, [&] { ++firstBloods; });
    escapeKillRewarded.connect(listener, [&] { ++rewards; });
    g_leadHero.money = 1000;
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillFirstBloodNtf{.role_id = 99, .reward_money = 500});
    EXPECT_EQ(g_leadHero.money, 1000) << "another's first blood";
    // The field holds the latest first blood only, so the player's own replaces role 99 further
    // down.
    EXPECT_EQ(g_escapeKillField.firstBlood->role_id, 99);
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillFirstBloodNtf{.role_id = g_leadHero.roleid, .reward_money = 500});
    s2c_dispatch_all.deliver(Packet_S2C_EscapeKillRewardNtf{.rank = 2, .money = 12000});
    // 1000 + 500 for the own first blood + 12000 for the rank = 13500; the 500 of role 99 is not
    // in it.
    EXPECT_EQ(g_leadHero.money, 13500);
    EXPECT_THAT(raisedTips, testing::IsEmpty()) << "a reward that comes once the map has closed tells no gain";
    EXPECT_EQ(g_escapeKillField.firstBlood->role_id, g_leadHero.roleid);
    EXPECT_EQ(g_escapeKillField.reward->rank, 2);
    EXPECT_EQ(firstBloods, 2);
    EXPECT_EQ(rewards, 1);
}

// The crossing's answer does not say how it was paid, so the kind has to be remembered from the
// request. Evil goes 30, 10, 0 over the two crossings that are booked.
TEST_F(MapEventReplies, EachCrossingIsPaidByTheKindThatItsRequestNamed) {
    g_leadHero.level = 3;
    g_leadHero.money = 1'000'000;
    g_leadHero.golds = 10;
    g_leadHero.evil_val = 30;
    s2c_dispatch_all.deliver(Packet_S2C_CrossBridgeResult{.evil_sum = 5});
    EXPECT_EQ(g_leadHero.evil_val, 30) << "an answer that nobody asked for books nothing";

    // Two quick taps of different kinds: the second is not sent, and the answer pays for the first.
    ASSERT_TRUE(sendCrossBridge(CrossBridgeKind::Money));
    EXPECT_FALSE(sendCrossBridge(CrossBridgeKind::Gold));
    s2c_dispatch_all.deliver(Packet_S2C_CrossBridgeResult{.events = {2, 12, 0}, .evil_sum = 20});
    // 1,000,000 - 120,000 leaves 880,000, and the gold is untouched because the second tap never
    // became a request.
    EXPECT_EQ(g_leadHero.money, 1'000'000 - 3 * 40000);
    EXPECT_EQ(g_leadHero.golds, 10);
    EXPECT_EQ(g_leadHero.evil_val, 10);

    // The server refuses a crossing without a word: the next one, sent once the wait is over, pays its own kind.
    ASSERT_TRUE(sendCrossBridge(CrossBridgeKind::Money));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(sendCrossBridge(CrossBridgeKind::Gold));
    // Unlike a join, a crossing that timed out is not owed an answer: this single reply goes to
    // the gold request. Level 3 costs 2 gold, so 10 becomes 8, and evil 10 - 25 stops at 0.
    s2c_dispatch_all.deliver(Packet_S2C_CrossBridgeResult{.evil_sum = 25});
    EXPECT_EQ(g_leadHero.money, 1'000'000 - 3 * 40000) << "the refused crossing is not paid for";
    EXPECT_EQ(g_leadHero.golds, 8) << "half the level, rounded up";
    EXPECT_EQ(g_leadHero.evil_val, 0) << "never below 0";
    // Were the timed-out money request still queued, this reply would be booked for it and take
    // money.
    s2c_dispatch_all.deliver(Packet_S2C_CrossBridgeResult{.evil_sum = 5});
    EXPECT_EQ(g_leadHero.golds, 8) << "an answer that nobody asked for books nothing";
}

}  // namespace
}  // namespace ink::test
