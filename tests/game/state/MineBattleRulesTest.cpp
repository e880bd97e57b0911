/*
 * Feeds server packets through the dispatcher and checks what the mine battle then holds and
 * shows: the store, the chat log, the entry refusal, the activity bar's mark and the signals. The
 * pure rules, such as the start time text, the outcome and the miner figure, are called directly
 * with small tables or records. Tests that touch a countdown drive the clock by hand from 1000, so
 * waits are exact numbers, and release it at the end. Within a test the deliveries build on each
 * other, so their order matters.
 */
#include <tuple>

#include "game/protocol/BroadcastPlayerInfo.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/AvatarInfo.h"
#include "game/state/ChatBus.h"
#include "game/state/MineBattleStore.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/Store.h"
#include "game/tables/xml_functionOpen.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using MineBattleRules = StateTest;

// Minutes and seconds are split at 60, and a unit that comes to zero is left out: 90 gives 1
// minute and 30 seconds, 60 gives 1 minute with no seconds, and 0 gives an empty text rather than
// a zero.
TEST_F(MineBattleRules, TheStartTimeNamesOnlyTheUnitsAboveZero) {
    // The unit words come from the same text table the game reads, so rewording them there does
    // not break the test.
    const std::string minutes = commonText("APP_FZ"), seconds = commonText("APP_S");
    const struct {
        int startTime;
        std::string text;
    } cases[] = {{90, "1" + minutes + "30" + seconds}, {60, "1" + minutes}, {45, "45" + seconds}, {0, ""}};
    for (const auto& [startTime, text] : cases) EXPECT_EQ(mineStartTimeText(startTime), text) << startTime;
}

TEST_F(MineBattleRules, AMinerFigureTakesWhatItsRecordCarriesAndItsPetOnlyWithoutASuit) {
    // Only the two ids are set here, so the later checks show what a figure falls back to when its
    // record carries none of the optional parts.
    const AvatarInfo bare = AvatarInfo::of(BroadcastPlayerInfo{.charac_id = 7, .hero_id = 100002});
    EXPECT_EQ(bare.id, 7);
    EXPECT_EQ(bare.hero_id, 100002);
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.suit_effect, AvatarInfo::NO_SUIT_EFFECT);
    EXPECT_EQ(bare.gangName, "");

    const AvatarInfo full = AvatarInfo::of(BroadcastPlayerInfo{.charac_id = 8,
                                                               .hero_id = 100001,
                                                               .innerForce = PlayerInnerForce{12, 2},
                                                               .name = "Lan",
                                                               .league_id = 3,
                                                               .pet = PlayerPet{0, 55, 9},
                                                               .evil_val = 4,
                                                               .suit_effect = 1,
                                                               .potential = 6,
                                                               .gang = PlayerGang{21, "Ink"}});
    EXPECT_EQ(std::tuple(full.innerLvl, full.innerForceRound, full.alliID, full.evil_val, full.potential),
              std::tuple(12, 2, 3, 4, 6));
    EXPECT_EQ(std::tuple(full.gangID, full.gangName, full.suit_effect), std::tuple(21, std::string("Ink"), 1));
    // A suit id of 0 means no suit, so pet 55 at level 9 comes through.
    EXPECT_EQ(std::tuple(full.pet_suit_id, full.pet_id, full.pet_lvl), std::tuple(0, 55, 9));

    // The same pet with suit 30 loses both its id and its level; only the suit id remains.
    const AvatarInfo suited = AvatarInfo::of(BroadcastPlayerInfo{.hero_id = 100001, .pet = PlayerPet{30, 55, 9}});
    EXPECT_EQ(std::tuple(suited.pet_suit_id, suited.pet_id, suited.pet_lvl), std::tuple(30, 0, 0));
}

// The first score belongs to side 1 and the second to side 2. With 5 to 3, side 1 gets outcome 1
// and side 2 gets outcome 2; with 4 to 4 both get 2, so a side needs strictly more points than the
// other for outcome 1.
TEST_F(MineBattleRules, EqualScoresLoseForBothCamps) {
    const struct {
        int side, a, b, outcome;
    } cases[] = {{1, 5, 3, 1}, {2, 5, 3, 2}, {1, 3, 5, 2}, {2, 3, 5, 1}, {1, 4, 4, 2}, {2, 4, 4, 2}};
    for (const auto& [side, a, b, outcome] : cases) EXPECT_EQ(mineBattleOutcome(side, a, b), outcome) << side << a << b;
}

TEST_F(MineBattleRules, NoticesAnnounceInChatAndTheEntryWaitsForTheRunningStateAndTheRetryCount) {
    Clock::drive(1000);
    // The refusal is an optional text, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(mineBattleEntryRefusal()) << "no state since login";
    // The table entry holds several parts separated by line breaks, and only the first one is the
    // refusal.
    EXPECT_EQ(*mineBattleEntryRefusal(), compomentsSepByString(commonText("MINE_BATTLE_2"), "<br>").front());

    // Chat lines are counted from here, so whatever the log already holds does not matter.
    const std::size_t lines = g_chatMsg.size();
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_READY, 0, 90}});
    ASSERT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(mineStartTimeText(90)));
    EXPECT_TRUE(mineBattleEntryRefusal()) << "announced, not started";

    // The second value is the wait before entry in seconds, the third the time until the start. A
    // wait of 15 received at 1000 runs out at 1015: 10 are left after the first advance and none
    // after the second, which lifts the refusal.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_START, 15, 0}});
    EXPECT_EQ(g_chatMsg.size(), lines + 2);
    ASSERT_TRUE(mineBattleEntryRefusal());
    EXPECT_EQ(*mineBattleEntryRefusal(), commonText("MINE_BATTLE_3", 15));
    Clock::advance(5);
    EXPECT_EQ(*mineBattleEntryRefusal(), commonText("MINE_BATTLE_3", 10)) << "one a second";
    Clock::advance(10);
    EXPECT_FALSE(mineBattleEntryRefusal());

    // The wait is already over here, so the refusal that returns comes from the state alone.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_END, 0, 0}});
    EXPECT_EQ(g_chatMsg.size(), lines + 2) << "the end is no chat line";
    EXPECT_TRUE(mineBattleEntryRefusal());
    initAllUserData();
    EXPECT_FALSE(g_mineBattle_store.status) << "no state is known after another login";
    Clock::release();
}

// The scene service's answers reach the mine battle only when they name its scene, the one that was asked for.
TEST_F(MineBattleRules, TheSceneServiceLetsInAndOutOfTheMineOnlyByAnswersThatNameIt) {
    Clock::drive(1000);
    // Box 4 serves as a marker: a booked entry clears the boxes, so it survives exactly as long as
    // no entry into the mine has been booked.
    g_mineBattle_store.boxes[4] = {.id = 4};
    enterMineBattleRequest();
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_TRUE(g_mineBattle_store.boxes.contains(4)) << "an entry into another scene";
    // The request is made again before the second answer, so the two halves differ only in the
    // scene the answer names.
    enterMineBattleRequest();
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_MINE_BATTLE}});
    EXPECT_TRUE(g_mineBattle_store.boxes.empty());

    leaveMineBattleRequest();
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Leave{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_EQ(mineBattleRetryLeft(), 0) << "a leave of another scene";
    leaveMineBattleRequest();
    // The clock does not move between the answer and the check, so the full reentry wait is still
    // left.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Leave{{SceneResult::RET_SCENE_OK, SCENE_MINE_BATTLE}});
    EXPECT_EQ(mineBattleRetryLeft(), MINE_BATTLE_REENTRY_SECONDS);
    Clock::release();
}

// The activity bar's mark follows the notices only while the mine battle is open to the player: on while it runs, off
// when it is announced or over.
TEST_F(MineBattleRules, TheActivityMarkIsOnOnlyWhileTheBattleRunsAndOnlyForAPlayerWhoHasTheBattle) {
    g_leadHero.level = 1;
    // The mark is cleared first, so finding it off after the notice does not depend on an earlier
    // state.
    updateBtnAction(BTN_MINBATTLE, false);
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_START, 0, 0}});
    EXPECT_FALSE(isButtonMarked(BTN_MINBATTLE)) << "the battle is not open to the player yet";

    g_leadHero.level = 80;
    currentTask = {.chapter_id = 200, .task_id = 1};
    // Without this the steps that expect no mark would pass even with the function closed.
    ASSERT_TRUE(functionIsOpen(GameFunction::MineBattle));
    const struct {
        std::int8_t state;
        bool marked;
    } steps[] = {{MINEBATTLE_STATE_START, true}, {MINEBATTLE_STATE_READY, false}, {MINEBATTLE_STATE_START, true},
                 {MINEBATTLE_STATE_END, false},  {MINEBATTLE_STATE_START, true},  {9, true}};
    // The steps share one mark and must run in order. Each off step follows a start, so it has a
    // mark to remove, and the unknown state 9 leaves the mark as the start before it set it.
    for (const auto& [state, marked] : steps) {
        s2c_dispatch_all.deliver(Packet_S2C_MineBattle_StateNtf{{state, 0, 0}});
        // The state is an 8-bit integer, which would print as a character without the cast.
        EXPECT_EQ(isButtonMarked(BTN_MINBATTLE), marked) << int(state);
    }
}

TEST_F(MineBattleRules, ABoxThatRanOutKeepsItsEntryAndAnAddForAKnownIdDrawsNothingNew) {
    std::vector<MineBoxChange> changes;
    mineBoxChanged.connect(listener, [&changes](const MineBoxChange& change) { changes.push_back(change); });
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_MaterialAddNtf{{{.id = 4, .type = 2, .x = 10, .leftTime = 3}}});
    // The second add for id 4 overwrites the stored record, giving type 3 and x 50, but is
    // reported as a change that is not an addition.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_MaterialAddNtf{{{.id = 4, .type = 3, .x = 50, .leftTime = 2}}});
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_MaterialUpdateNtf{{{.id = 4, .type = 1, .leftTime = 0}}});
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_TRUE(changes[0].added);
    EXPECT_FALSE(changes[1].added);
    EXPECT_TRUE(changes[2].gone);
    // Looking the box up with at() throws if it is missing, so this also checks that running out
    // did not erase the entry.
    const MineBattleMaterialInfo& entry = g_mineBattle_store.boxes.at(4);
    EXPECT_EQ(entry.type, 3) << "the update with time left was copied, the one without kept out";
    EXPECT_EQ(entry.x, 50);

    // The last value is the time left; 0 must not start the countdown.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_GetBattleInfo{7, 2, 0});
    ASSERT_TRUE(g_mineBattle_store.battleInfo);
    EXPECT_EQ(g_mineBattle_store.battleInfo->sideAScore, 7);
    EXPECT_FALSE(g_mineBattle_store.battleInfo->battleLeftTime.isRunning());
}

// The map's players are booked as each list, notice and fought attack tells of them, and the fight itself whether or
// not it was fought; a player who leaves is off the books, and so is everyone when the map lets the player in again.
TEST_F(MineBattleRules, ThePlayersAndTheirFightsAreBookedForTheMap) {
    std::vector<std::int64_t> listed, noticed, left;
    int fights = 0;
    minePlayersListed.connect(listener, [&](const std::vector<std::int64_t>& ids) { listed = ids; });
    minePlayerNoticed.connect(listener, [&](std::int64_t id) { noticed.push_back(id); });
    minePlayerLeft.connect(listener, [&](std::int64_t id) { left.push_back(id); });
    mineFightBooked.connect(listener, [&] { ++fights; });
    // The evil value stands for whatever a record tells.
    const auto miner = [](std::int64_t id, std::int8_t side, std::int32_t evil) {
        return MineBattlePlayerInfo{.player = {.charac_id = id, .hero_id = 100001, .evil_val = evil}, .side = side};
    };

    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_GetPlayersInfo{.players = {miner(7, 1, 100), miner(8, 2, 90)}});
    EXPECT_THAT(listed, testing::ElementsAre(7, 8));
    // A notice replaces the record of a known player, so 8 drops from 90 to 60, and the same
    // signal is raised for 9, who was not in the list.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_PlayerNtf{miner(8, 2, 60)});
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_PlayerNtf{miner(9, 1, 100)});
    EXPECT_EQ(g_mineBattle_store.players.at(8).player.evil_val, 60);
    EXPECT_THAT(noticed, testing::ElementsAre(8, 9));

    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_Atk{
        .result = MineBattleResult::OutOfPlace, .atker = miner(7, 1, 5), .target = miner(8, 2, 5)});
    EXPECT_EQ(g_mineBattle_store.players.at(7).player.evil_val, 100) << "a refused attack changes nobody";
    EXPECT_EQ(g_mineBattle_store.fight->result, MineBattleResult::OutOfPlace);
    // A fought attack updates only players already booked: 7 goes from 100 to 40, while 30 is not
    // added. The refused one before it was still kept as the latest fight, so both count towards
    // the two signals.
    s2c_dispatch_all.deliver(
        Packet_S2C_MineBattle_Atk{.result = MineBattleResult::Ok, .atker = miner(7, 1, 40), .target = miner(30, 2, 0)});
    EXPECT_EQ(g_mineBattle_store.players.at(7).player.evil_val, 40);
    EXPECT_FALSE(g_mineBattle_store.players.contains(30)) << "one not on the map stays off it";
    EXPECT_EQ(fights, 2);

    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_MineResult{.result = MineBattleResult::Ok, .score = 6});
    // A failed result leaves the score at 6 although it carries a 9.
    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_MineResult{.result = MineBattleResult::GatherFailed, .score = 9});
    EXPECT_EQ(g_mineBattle_store.minedScore, 6);

    s2c_dispatch_all.deliver(Packet_S2C_MineBattle_PlayerLeaveNtf{.charac_id = 8});
    EXPECT_FALSE(g_mineBattle_store.players.contains(8));
    EXPECT_THAT(left, testing::ElementsAre(8));
    // Player 7 is still booked at this point, so the empty list is the work of the entry.
    bookMineBattleEntered();
    EXPECT_TRUE(g_mineBattle_store.players.empty());
}

}  // namespace
}  // namespace ink::test
