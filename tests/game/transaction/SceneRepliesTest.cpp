/*
 * Checks how the client reads scene messages and books them against what it had asked for. Replies
 * carry little more than a result and a scene id, so the tests first send a request and then
 * deliver the reply, which is matched to the oldest request still unanswered; the floor, sect or
 * guardian comes from that request. Outcomes are read from signals such as subsceneEntered and
 * from shared globals such as g_sectsInfo, g_sectSelection and g_leadHero. Sweep reports arrive in
 * chunks and are joined before listeners hear them. The tests built on Journey count what the
 * client sends to the server in return.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/Activeness.h"
#include "game/state/CrystalStore.h"
#include "game/state/GangStore.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/SceneStore.h"
#include "game/state/SectStore.h"
#include "game/state/Store.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using SceneReplies = StateTest;
using testing::ElementsAre;

constexpr MessageType SWEEPS = S2C_SCENE_HANGUP_DATA_NTF;

TEST(SceneLayouts, RequestsAndRepliesKeepTheirOrder) {
    const ProtocolPacket bare = encode(Packet_C2S_Scene_Enter{});
    EXPECT_EQ(bare.type(), 5164);
    EXPECT_TRUE(bare.buffer().empty());
    // Fields left unset still go out as zeros: scene 3 in four bytes, then nine bytes for the
    // floor, the guardian and the one-byte difficulty, 13 in all as in the next line.
    EXPECT_EQ(hexOf(Packet_C2S_Subscene_Enter{.scene_id = SCENE_MINE_BATTLE}), hex("03000000" + zeros(9)));
    EXPECT_EQ(hexOf(Packet_C2S_Subscene_Enter{1, 4, 2, 2}), hex("01000000 04000000 02000000 02"));
    EXPECT_EQ(hexOf(Packet_C2S_Scene_Hangup_Start{1, 4, 4, 2, 10}), hex("01000000 04000000 04000000 02 0a000000"));
    EXPECT_EQ(hexOf(Packet_C2S_Scene_Reset{1, 3, 1}), hex("01000000 03000000 01"));
    // The last field takes eight bytes, lowest first, so 0x0102 is written 02 01 and six zeros.
    // The scene id stands after the two single bytes.
    EXPECT_EQ(hexOf(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_NPC_DEAD, 1, 1, 0x0102}),
              hex("07 01 01000000 0201000000000000"));
    // The widths run 2, 1, 4 and 4 bytes. Model 400268 is 0x00061b8c, hence 8c1b0600.
    EXPECT_EQ(hexOf(Packet_S2C_Scene_Dec_Resource{5, 8, 400268, 3}), hex("0500 08 8c1b0600 03000000"));
    EXPECT_EQ(hexOf(Packet_S2C_Scene_Offline_Hangup_Info{1, 4, 2, 10, 3}),
              hex("01000000 04000000 02 0a000000 03000000"));
}

/// A sweep: index, money, experience, the count of its items and each item's model, count and quality.
const std::string FIRST_SWEEP = "01000000 64000000 0a000000 0100 8c1b0600 0200 0300";
// Index 2, money 200, experience 20 and no items, 14 bytes in all. The tests cut it by position,
// so a change of its fields moves the cut.
const std::string SECOND_SWEEP = "02000000 c8000000 14000000 0000";

// Sends raw packets, so that decoding and joining both take part, and returns the notices that
// came out whole. Each call has its own listener and list; a caller therefore sees nothing from
// another call's chunks.
std::vector<Packet_S2C_Scene_Hangup_DataNtf> dispatchChunks(const std::vector<std::string>& chunks) {
    std::vector<Packet_S2C_Scene_Hangup_DataNtf> arrived;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Scene_Hangup_DataNtf>(listener,
                                                             [&](const auto& notice) { arrived.push_back(notice); });
    for (const std::string& chunk : chunks) s2c_dispatch_all.dispatch(ProtocolPacket(SWEEPS, bytesOf(chunk)));
    return arrived;
}

TEST_F(SceneReplies, TheSweepsJoinAcrossChunksThatEachRepeatTheScene) {
    // One chunk: the header (last, offset, length), the scene, both sweeps.
    const auto whole = dispatchChunks({"01 00000000 2c00 01000000" + FIRST_SWEEP + SECOND_SWEEP});
    ASSERT_EQ(whole.size(), 1U);
    ASSERT_EQ(whole[0].data.size(), 2U);
    EXPECT_EQ(whole[0].data[0].money, 100);
    EXPECT_EQ(whole[0].data[0].items.at(0).item_id, 400268);
    EXPECT_EQ(whole[0].data[0].items.at(0).quality, 3);
    EXPECT_EQ(whole[0].data[1].index, 2);
    EXPECT_TRUE(whole[0].data[1].items.empty());

    // Three chunks, the second sweep cut between the second and the third after its money.
    const std::string second = hex(SECOND_SWEEP);
    // Sixteen hex digits are eight bytes, the index and the money; hex drops the spaces first so
    // that the digits can be counted. The scene id of later chunks must be left out of the join:
    // kept in, the second chunk's 01000000 would be read as the sweep's index and its money as 2
    // instead of 200.
    const auto split =
        dispatchChunks({"00 00000000 1a00 01000000" + FIRST_SWEEP, "00 1a000000 0800 01000000" + second.substr(0, 16),
                        "01 22000000 0600 01000000" + second.substr(16)});
    ASSERT_EQ(split.size(), 1U) << "the first two chunks yield nothing";
    ASSERT_EQ(split[0].data.size(), 2U);
    EXPECT_EQ(split[0].data[1].money, 200);
    EXPECT_EQ(split[0].data[1].exp, 20);

    // A last chunk with a scene and no sweeps still makes a notice, one with an empty list, and is
    // not swallowed.
    const auto empty = dispatchChunks({"01 00000000 0000 01000000"});
    ASSERT_EQ(empty.size(), 1U);
    EXPECT_TRUE(empty[0].data.empty());
}

// 1600 announces 22 items of eight bytes each. The two beyond the twentieth are dropped but must
// still be read past: a reader that stopped at twenty would start the next sweep inside item 21
// and find money 1 instead of 200.
TEST_F(SceneReplies, ASweepKeepsTwentyItemsAndReadsOnAfterAllThatItAnnounced) {
    std::string sweep = "01000000 00000000 00000000 1600";
    for (int item = 0; item < 22; ++item) sweep += "01000000 0100 0000";
    // The length in this header is 0 although sweeps follow, so the sweeps are read to the end of
    // the packet's bytes and not by that number.
    const auto arrived = dispatchChunks({"01 00000000 0000 01000000" + sweep + SECOND_SWEEP});
    ASSERT_EQ(arrived.size(), 1U);
    ASSERT_EQ(arrived[0].data.size(), 2U);
    EXPECT_EQ(arrived[0].data[0].items.size(), 20U);
    EXPECT_EQ(arrived[0].data[1].money, 200);
}

TEST_F(SceneReplies, RepliesAreBookedByWhatWasSentAndUnaskedOnesChangeNothing) {
    std::vector<std::pair<SceneResult, std::int32_t>> entered;
    subsceneEntered.connect(listener, [&](const Packet_S2C_Subscene_Enter& reply, const Packet_C2S_Subscene_Enter& sent,
                                          bool) { entered.emplace_back(reply.result, sent.scene_id); });
    std::vector<std::int32_t> left;
    sceneLeft.connect(listener, [&](std::int32_t scene) { left.push_back(scene); });

    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_MINE_BATTLE}});
    EXPECT_TRUE(entered.empty()) << "nothing was asked";
    ASSERT_TRUE(enterSubscene({.scene_id = SCENE_MINE_BATTLE}));
    EXPECT_FALSE(enterSubscene({.scene_id = SCENE_MINE_BATTLE})) << "one at a time";
    // A refusal is reported with the request it answers and ends the wait as a success does.
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_LEVEL_LOW, SCENE_MINE_BATTLE}});
    EXPECT_THAT(entered, ElementsAre(std::pair{SceneResult::RET_SCENE_LEVEL_LOW, SCENE_MINE_BATTLE}))
        << "a refusal reaches the scene too";

    ASSERT_TRUE(leaveScene({.scene_id = SCENE_MINE_BATTLE}));
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Leave{{SceneResult::RET_SCENE_ERROR, SCENE_MINE_BATTLE}});
    // Can be sent at once because the error above closed the first leave. That error adds nothing
    // to left, which ends with a single entry.
    ASSERT_TRUE(leaveScene({.scene_id = SCENE_MINE_BATTLE}));
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Leave{{SceneResult::RET_SCENE_OK, SCENE_MINE_BATTLE}});
    EXPECT_THAT(left, ElementsAre(SCENE_MINE_BATTLE)) << "only a success leaves";

    // A reset goes back to the start of the run that was named, not of the one selected.
    g_sectsInfo = {{.sect_id = 2, .floor_id = 3, .npc_idx = 2, .difficulty = 2, .passed = 1},
                   {.sect_id = 1, .floor_id = 2, .npc_idx = 1, .difficulty = 1}};
    // The reply names only the scene, so without a request there is no sect to reset and floor 3
    // stays.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Reset{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_EQ(g_sectsInfo[0].floor_id, 3);
    ASSERT_TRUE(resetSubscene({SCENE_SECT_TRIALS, 2, 2}));
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Reset{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    // The run is found by sect id and not by place in the list: sect 2 stands first. Floor goes
    // from 3 to 1, guardian and passed go back to their defaults, and the difficulty is kept.
    EXPECT_EQ(g_sectsInfo[0], (RolePassInfo{.sect_id = 2, .floor_id = 1, .difficulty = 2}));
    EXPECT_EQ(g_sectsInfo[1].floor_id, 2);
    EXPECT_THAT(raisedTips, ElementsAre(commonText("sects.label.resetSucc")));

    // One answered once the player gave up waiting resets the run all the same, with no tip over what he went on to.
    raisedTips.clear();
    ASSERT_TRUE(resetSubscene({SCENE_SECT_TRIALS, 1, 1}));
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Reset{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_EQ(g_sectsInfo[1].floor_id, 1);
    EXPECT_THAT(raisedTips, testing::IsEmpty());
}

TEST_F(SceneReplies, ASectRequestSentAgainAfterATimeOutHasBothAnswersEachBookedByItsOwn) {
    std::vector<std::pair<SceneResult, std::int32_t>> entered, fought;
    std::vector<bool> waited;
    subsceneEntered.connect(listener, [&](const auto& reply, const Packet_C2S_Subscene_Enter& sent, bool waitedFor) {
        entered.emplace_back(reply.result, sent.floor_id);
        waited.push_back(waitedFor);
    });
    sectFightAnswered.connect(listener,
                              [&](const auto& reply, std::int32_t npc) { fought.emplace_back(reply.result, npc); });

    // The entry to the second floor goes unanswered past its time-out; the player then takes the transit point on.
    g_sectSelection = {.currentSelectedIndex = 3, .currentDiffculty = SECT_NORMAL};
    ASSERT_TRUE(enterSubscene({SCENE_SECT_TRIALS, 2, 2, SECT_HARD}));
    EXPECT_FALSE(enterSubscene({SCENE_SECT_TRIALS, 2, 3, SECT_HARD})) << "not while the first waits";
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(enterSubscene({SCENE_SECT_TRIALS, 2, 3, SECT_HARD}));
    // The answer has no floor in it. It settles the older request, for floor 2, even though the
    // one for floor 3 is the latest; taking the latest would put the role on floor 3 too early.
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_EQ(g_sectSelection.currentFloorId, 2);
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    // Both requests are used up by now, so this answer finds none and must add nothing to entered.
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_THAT(entered, ElementsAre(std::pair{SceneResult::RET_SCENE_OK, 2}, std::pair{SceneResult::RET_SCENE_OK, 3}))
        << "each answer names its own floor, and a third one nothing";
    // The role stands where it was let in, whatever the trials screen chose meanwhile.
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 2);
    EXPECT_EQ(g_sectSelection.currentDiffculty, SECT_HARD);
    EXPECT_EQ(g_sectSelection.currentFloorId, 3);
    EXPECT_THAT(waited, ElementsAre(true, true)) << "the second entry was waited for as the first was answered";

    // An entry answered once the player gave up waiting, with nothing asked since, is heard as late: it leaves the
    // choice made on the trials screen meanwhile as it is.
    ASSERT_TRUE(enterSubscene({SCENE_SECT_TRIALS, 1, 1, SECT_NORMAL}));
    Clock::advance(REPLY_TIMEOUT + 1);
    g_sectSelection = {.currentSelectedIndex = 3, .currentDiffculty = SECT_HARD, .currentFloorId = 2};
    s2c_dispatch_all.deliver(Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}});
    EXPECT_THAT(waited, ElementsAre(true, true, false));
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 3);
    EXPECT_EQ(g_sectSelection.currentDiffculty, SECT_HARD);
    EXPECT_EQ(g_sectSelection.currentFloorId, 2);

    // A fight asked for again after its time-out: the first answer refuses, the second is the fight that was fought.
    ASSERT_TRUE(fightSceneNpc({SCENE_SECT_TRIALS, 2}));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(fightSceneNpc({SCENE_SECT_TRIALS, 2}));
    // Neither reply holds the guardian's index; the 2 in both expected pairs can come only from
    // the requests.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_ATTACK_CD, 0, SCENE_SECT_TRIALS, 0});
    s2c_dispatch_all.deliver(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_OK, 1, SCENE_SECT_TRIALS, 9});
    EXPECT_THAT(fought,
                ElementsAre(std::pair{SceneResult::RET_SCENE_ATTACK_CD, 2}, std::pair{SceneResult::RET_SCENE_OK, 2}));
}

// A leave, a hang-up's start or its finish at once sent again after its time-out: the first answer refuses and the
// second is what the server did, and each is heard; an answer that nothing asked for is not.
TEST_F(SceneReplies, ALeaveOrHangUpSentAgainHasEachAnswerHeard) {
    std::vector<std::int32_t> left;
    sceneLeft.connect(listener, [&](std::int32_t scene) { left.push_back(scene); });
    std::vector<SceneHangUpStart> started;
    sectHangUpStarted.connect(listener, [&](SceneHangUpStart result, const Asker&) { started.push_back(result); });
    std::vector<SceneResult> finished;
    sectHangUpFinished.connect(listener, [&](SceneResult result, const Asker&, bool) { finished.push_back(result); });
    // Each row gives the request, its two answers and what must have been heard after both. The
    // flag picks the answer: false is the refusal, true the success. The expectations refer to the
    // local lists above, so the rows must not outlive them.
    const SentAgain rows[] = {
        {.what = "a leave",
         .send = [](bool) { return leaveScene({.scene_id = SCENE_MINE_BATTLE}); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_S2C_Scene_Leave{
                     {later ? SceneResult::RET_SCENE_OK : SceneResult::RET_SCENE_ERROR, SCENE_MINE_BATTLE}});
             },
         .expectBoth = [&] { EXPECT_THAT(left, ElementsAre(SCENE_MINE_BATTLE)) << "the second answer leaves"; }},
        {.what = "a hang-up's start",
         .send = [](bool) { return startSceneHangUp({.scene_id = SCENE_SECT_TRIALS, .times = 3}); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_S2C_Scene_Hangup_Start{
                     {later ? SceneHangUpStart::Started : SceneHangUpStart::KeysShort, SCENE_SECT_TRIALS}});
             },
         .expectBoth =
             [&] { EXPECT_THAT(started, ElementsAre(SceneHangUpStart::KeysShort, SceneHangUpStart::Started)); }},
        {.what = "a hang-up finished at once",
         .send = [](bool) { return finishSceneHangUpAtOnce(SCENE_SECT_TRIALS); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_S2C_Scene_Hangup_Acc{
                     {later ? SceneResult::RET_SCENE_OK : SceneResult::RET_SCENE_ERROR, SCENE_SECT_TRIALS}});
             },
         .expectBoth =
             [&] { EXPECT_THAT(finished, ElementsAre(SceneResult::RET_SCENE_ERROR, SceneResult::RET_SCENE_OK)); }},
    };
    for (const SentAgain& row : rows) sendAgainAfterTheTimeOut(row);
}

TEST_F(SceneReplies, AnOfflineHangUpOfTheSectsIsKeptUntilItIsShown) {
    // A hang-up in another scene is ignored entirely: nothing is kept, and its difficulty of 2 is
    // not taken over.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Offline_Hangup_Info{SCENE_MINE_BATTLE, 4, 2, 10, 3});
    EXPECT_FALSE(g_isOfflineSect.has_value());
    // Relies on the difficulty being 1 when the test starts. initAllUserData, called below, does
    // not put it back.
    EXPECT_EQ(g_sectCurrentHard, 1);

    s2c_dispatch_all.deliver(Packet_S2C_Scene_Offline_Hangup_Info{SCENE_SECT_TRIALS, 3, 2, 10, 3});
    ASSERT_TRUE(g_isOfflineSect.has_value());
    EXPECT_EQ(g_isOfflineSect->left_count, 3);
    EXPECT_EQ(g_sectCurrentHard, 2);

    initAllUserData();
    EXPECT_FALSE(g_isOfflineSect.has_value()) << "the next login starts without it";
    EXPECT_EQ(g_sectCurrentHard, 2) << "the difficulty lasts while the app runs";
}

TEST_F(SceneReplies, ACostLowersTheStoreItNames) {
    g_leadHero.golds = 50;
    g_leadHero.money = 30;
    g_leadHero.prestige = 40;
    g_leadHero.xiuwei = 20;
    g_leadHero.foob = 9;
    g_crystal = {{2, 10}};
    allEquipments = {{.id = 7, .model_id = 400268, .count = 3}};

    // The model means a crystal type for Crystals and an item model for Items; the other costs
    // leave it at 0.
    const auto cost = [](SceneCost type, int num, int model = 0) {
        s2c_dispatch_all.deliver(Packet_S2C_Scene_Dec_Resource{0, static_cast<std::int8_t>(type), model, num});
    };
    cost(SceneCost::Gold, 60);
    cost(SceneCost::Money, 45);
    cost(SceneCost::Prestige, 5);
    cost(SceneCost::Cultivation, 4);
    cost(SceneCost::Foob, 2);
    cost(SceneCost::Crystals, 3, 2);
    // The role has no crystals of type 5. Lowering through the map's operator[] would create that
    // entry, which the comparison with {2, 7} would catch.
    cost(SceneCost::Crystals, 3, 5);
    cost(SceneCost::GangContribution, 3);
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Dec_Resource{0, 5, 0, 7});
    EXPECT_EQ(g_leadHero.golds, -10) << "only money is held at 0";
    // 30 - 45 would be -15 and is held at 0, while gold goes through to 50 - 60 = -10.
    EXPECT_EQ(g_leadHero.money, 0);
    EXPECT_EQ(g_leadHero.prestige, 35);
    EXPECT_EQ(g_leadHero.xiuwei, 16);
    EXPECT_EQ(g_leadHero.foob, 7);
    EXPECT_EQ(g_crystal, (std::map<int, int>{{2, 7}})) << "a type the role lacks stays missing";

    cost(SceneCost::Items, 1, 400268);
    EXPECT_EQ(getCurrentItemCount(400268), 2);
    // Takes the remaining 2 of the 3. At zero the whole entry must go, so a lookup by its id 7
    // gives null and not a stack with a count of 0.
    cost(SceneCost::Items, 2, 400268);
    EXPECT_EQ(getCurrentItemCount(400268), 0);
    EXPECT_EQ(findOwnedItem(7), nullptr) << "the last keys take the stack";

    // Stamina is taken from the free stamina first; the contribution is the own gang's, by the full amount.
    g_leadHero.free_stamina = 3;
    g_leadHero.stamina_cur = 10;
    // The free stamina pays 3 of the 5 and the other 2 come from the current stamina, 10 - 2 = 8.
    cost(SceneCost::Stamina, 5);
    EXPECT_EQ(g_leadHero.free_stamina, 0);
    EXPECT_EQ(g_leadHero.stamina_cur, 8);
    g_leadHero.iGangId = 4;
    g_kGangInfo.own = GangRecord{.iGangId = 4, .iCurContris = 2};
    // 2 - 5 = -3: the contribution has no floor at zero.
    cost(SceneCost::GangContribution, 5);
    EXPECT_EQ(g_kGangInfo.own->iCurContris, -3);
    // The stored gang, now 5, no longer matches the role's gang 4, so the next cost must leave the
    // -3 alone.
    g_kGangInfo.own->iGangId = 5;
    cost(SceneCost::GangContribution, 5);
    EXPECT_EQ(g_kGangInfo.own->iCurContris, -3) << "a gang the role has left is not his";
}

// Built on Journey because the test needs a game that has been entered and a server that counts
// what it is sent.
class SceneFights : public Journey {};

TEST_F(SceneFights, AFightFoughtAsksForTheProgressWhetherOrNotItsFloorIsShown) {
    enterGame();
    // Counted after enterGame, so that any queries sent on the way in do not spoil the comparison.
    const int before = server.count<Packet_C2S_Sects_Query>();
    // Registers the fight as asked without sending it through fightSceneNpc; the result delivered
    // next needs a waiting request to be matched with.
    ASSERT_TRUE(sceneRequests.fight.begin({SCENE_SECT_TRIALS, 1}));
    s2c_dispatch_all.deliver(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_NPC_DEAD, 0, SCENE_SECT_TRIALS, 0});
    ASSERT_TRUE(sceneRequests.fight.begin({SCENE_SECT_TRIALS, 1}));
    // RET_SCENE_NPC_DEAD above asked for nothing; only this RET_SCENE_OK sends the one query that
    // is expected.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_PK_Npc{SceneResult::RET_SCENE_OK, 1, SCENE_SECT_TRIALS, 5});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_Sects_Query>(), before + 1) << "only after the fight that was fought";
}

class SceneHangUps : public Journey {};

TEST_F(SceneHangUps, EachSweepReportsEveryGuardianOfTheSectThatTheSceneIdNames) {
    enterGame();
    g_sectCurrentHard = 2;
    const int before = server.count<Packet_c2s_ActivenessTaskFinished>();
    // The notice names scene 1, which is also the id of the first sect: three floors of three guardians. It counts
    // whichever sects the hang-up sweeps, and whether or not this run started one.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Hangup_DataNtf{SCENE_SECT_TRIALS, {{.index = 1}, {.index = 2}}});
    settle();
    // 2 sweeps x 3 floors x 3 guardians = 18 reports, one message for each guardian.
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), before + 18);
    EXPECT_EQ(server.last<Packet_c2s_ActivenessTaskFinished>().taskID, static_cast<int>(Deed::SectTrial));

    // Two ways to reach a product of zero: a known sect with no sweeps, and one sweep in scene 99,
    // which matches no sect and must be passed over without a report.
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Hangup_DataNtf{SCENE_SECT_TRIALS, {}});
    s2c_dispatch_all.deliver(Packet_S2C_Scene_Hangup_DataNtf{99, {{.index = 3}}});
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ActivenessTaskFinished>(), before + 18) << "no sweep, or no sect of that id";
}

}  // namespace
}  // namespace ink::test
