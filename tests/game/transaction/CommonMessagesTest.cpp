/*
 * General server messages are delivered one at a time, and the tests check what each changes in
 * the shared stores, the tips and the chat. Many mix good input with ids that the tables lack or
 * records meant for another role, to show that only the matching part is booked. The last test
 * goes through a real connection to the sandbox server instead, and polls both ends until the
 * lists have arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/Formatting.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "game/protocol/protocol_s2c_refresh.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/BossStore.h"
#include "game/state/ChatBus.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/EstateHallStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScrollStore.h"
#include "game/state/ServerState.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_reel.h"
#include "sandbox/Belongings.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using CommonMessages = StateTest;

// SWORD has to exist in g_items, because the tests read its name with at(), which throws for an
// absent id. UNKNOWN must stay out of the tables.
constexpr int SWORD = 400001;
constexpr int UNKNOWN = 987654;

template <typename Message>
void receive(const Message& message) {
    s2c_dispatch_all.deliver(message);
}

// Joins the text of each line's parts and leaves out links and colours, so lines can be compared
// as a player reads them. A line without text gives an empty string and still counts.
std::vector<std::string> chatLines() {
    std::vector<std::string> lines;
    for (const ChatMessage& line : g_chatMsg) {
        std::string& words = lines.emplace_back();
        for (const ChatMessagePart& part : line.msg) words += part.text;
    }
    return lines;
}

TEST_F(CommonMessages, OnlyTheOwnRolesRecordMovesTheStatusBarsPower) {
    g_leadHero.roleid = 7;
    g_leadHero.potential = 300;
    const Owner bar;
    int redrawn = 0;
    // The comparison adds 1 for a change of Potential and 0 for any other value, so unrelated
    // signals do not disturb the count.
    roleValueChanged.connect(bar, [&redrawn](RoleValue value) { redrawn += value == RoleValue::Potential; });

    receive(Packet_S2C_Scene_BroadcastPlayerInfo{{.charac_id = 8, .potential = 900}});
    // The own record without a potential must not overwrite the 300 or signal a redraw.
    receive(Packet_S2C_Scene_BroadcastPlayerInfo{{.charac_id = 7, .name = "x"}});
    EXPECT_EQ(g_leadHero.potential, 300);
    EXPECT_EQ(redrawn, 0);

    receive(Packet_S2C_Scene_BroadcastPlayerInfo{{.charac_id = 7, .potential = 460}});
    EXPECT_EQ(g_leadHero.potential, 460);
    EXPECT_EQ(redrawn, 1);
}

// An answer that no clearing waits for is booked all the same, and told nowhere: the screens that ask tell theirs.
TEST_F(CommonMessages, OnlyASuccessfulClearEndsACooldown) {
    g_leadHero.golds = 10;
    bossInfo.cd_time = 50;
    receive(Packet_S2C_GetAllCDTimeResult{{{.id = CD_ESTATE_HALL, .cd_sec = 60},
                                           {.id = CD_ARENA_CHALLENGE, .cd_sec = 60},
                                           {.id = CD_ESTATE_WING, .cd_sec = 60}}});
    // Fifteen seconds of the 60 pass, which leaves the 45 expected below. The boss's cooldown is
    // kept in bossInfo and not in the table, so it is checked on its own.
    jump(15);

    for (const int id : {CD_ESTATE_HALL, CD_BOSS_CHALLENGE})
        receive(Packet_S2C_ClearCDTimeResult{ClearCDResult::Failed, id, 0});
    EXPECT_EQ(cooldownLeft(CD_ESTATE_HALL), 45);
    EXPECT_EQ(bossInfo.cd_time, 50);

    // The arena's and the wing's, paid off while their screens are closed, end too: they read the table on opening.
    for (const int id : {CD_ESTATE_HALL, CD_BOSS_CHALLENGE, CD_ARENA_CHALLENGE, CD_ESTATE_WING})
        receive(Packet_S2C_ClearCDTimeResult{ClearCDResult::Cleared, id, 2});
    for (const int id : {CD_ESTATE_HALL, CD_ARENA_CHALLENGE, CD_ESTATE_WING}) EXPECT_EQ(cooldownLeft(id), 0) << id;
    EXPECT_EQ(bossInfo.cd_time, 0);
    // Four clears at 2 gold each bring 10 down to 2, and the two failed ones took nothing.
    EXPECT_EQ(g_leadHero.golds, 2);
    EXPECT_THAT(tips, testing::IsEmpty());
}

// A verification lifts the play-time rules with no form open; a refused one leaves them.
TEST_F(CommonMessages, OnlyAVerifiedIdentityLiftsThePlayTimeRules) {
    g_leadHero.fcm = 1;
    receive(Packet_S2C_AvoidSystemAuthResult{.result = 3});
    // Result 3 is a refusal and leaves the flag set; only 0 clears it.
    EXPECT_EQ(g_leadHero.fcm, 1);
    receive(Packet_S2C_AvoidSystemAuthResult{.result = 0});
    EXPECT_EQ(g_leadHero.fcm, 0);
}

TEST_F(CommonMessages, NoticesReachTheirStoresAndTheChat) {
    receive(Packet_S2C_SystemNoticeNtf{.notices = {{.id = 1, .play_time = 9}, {.id = 2, .play_time = 9}}});
    // Ending notice 2 sets its plays to 0 but keeps its entry, and an unknown id changes nothing.
    for (const int id : {2, UNKNOWN}) receive(Packet_S2C_SystemNoticeNtfEnd{id});
    EXPECT_EQ(CDTime(g_systemNotice.at(0).play_time, g_systemNotice.at(0).play_timeStamp), 9);
    EXPECT_EQ(g_systemNotice.at(1).play_time, 0);

    for (const std::int8_t state : {0, 2, 4, 5}) receive(Packet_S2C_AvoidSystemTip{state});
    receive(Packet_S2C_RoleFreeStaminaNtf{30});
    // State 0 still posts a line, though an empty one, and the other three states each have their
    // own text.
    EXPECT_THAT(chatLines(), ElementsAre("", commonText("common.label.FCM1", 2), commonText("common.label.FCM2"),
                                         commonText("common.label.FCM3"), commonText("chat.label.freeStaminaMsg", 30)));

    receive(Packet_S2C_ServerTimeResult{1000});
    jump(5);
    EXPECT_EQ(g_server_time.value().now(), 1005);

    bossInfo = {.cur_times = 3, .vip_used = 1, .serial_boss = "1|2"};
    HallInfo = EstateHallState{.leftFreeCount = 2};
    receive(Packet_S2C_DailyUpdateNtfOn4{5, 30});
    // Three attempts were used before the update. What counts is that five are left afterwards, so
    // the difference is checked and not either number.
    EXPECT_EQ(bossInfo.max_fight_times - bossInfo.cur_times, 5);
    EXPECT_EQ(bossInfo.serial_boss, "");
    EXPECT_EQ(HallInfo->leftFreeCount, 30);

    // With no hall state loaded yet, the update has to create one rather than be lost.
    HallInfo.reset();
    receive(Packet_S2C_DailyUpdateNtfOn4{5, 12});
    ASSERT_TRUE(HallInfo);
    EXPECT_EQ(HallInfo->leftFreeCount, 12);
}

TEST_F(CommonMessages, ARewardMixesTotalsWithGainsAndSurvivesMissingData) {
    // Any scroll will do, so the first in the table is taken instead of a fixed id.
    const auto& [scrollId, scroll] = *g_reel->items.begin();
    g_leadHero.money = 100;
    g_leadHero.golds = 8;
    g_scrollInfo = {{scrollId, 1}};

    receive(Packet_S2C_GetReward{.money = 150,
                                 .exp = 1,
                                 .gangContris = 9,
                                 .crystalList = {{1, 2}},
                                 .scrollscore = 3,
                                 .info = {{scrollId, 4}, {UNKNOWN, 1}, {scrollId, 2}},
                                 .championScore = 7,
                                 .promotionScore = 2,
                                 .foob = 40});
    // Money arrives as a new total, so the tip shows 150 - 100 = 50, while the scores and crystals
    // arrive as gains and are shown as sent.
    EXPECT_THAT(tips, ElementsAre("银两 * 50", "争霸积分 * 7", "至尊积分 * 2", "玄晶 * 2", "残卷积分 * 3",
                                  scroll.name + " * 4"))
        << "the stones' tips stop at one that the table lacks, though every stone is kept";
    EXPECT_EQ(g_leadHero.foob, 40);
    // The packet names no gold, and that must not be booked as a total of 0.
    EXPECT_EQ(g_leadHero.golds, 8);
    EXPECT_EQ(g_leadHero.exp_cur, 1);
    EXPECT_EQ(g_crystal[1], 2);
    // One was held before and 4 and 2 are added, the 2 also, although it comes after the unknown
    // stone.
    EXPECT_EQ(g_scrollInfo.at(0).count, 7);
}

TEST_F(CommonMessages, RewardAnnouncementsSkipWhatTheTablesLack) {
    const std::string sword = g_items.at(SWORD).itemName;
    // Of the three items only the last can be shown: the first has an unknown id and the second a
    // quality, 99, that does not exist.
    const RewardNotice reward{.money = 5, .items = {{1, UNKNOWN, 0}, {1, SWORD, 99}, {2, SWORD, 3}}};
    const RewardWinner winner{"<A>"};

    // Neither this notice, which names no opened item, nor the broadcast for an opened item after
    // it posts a line. The first line comes from the third packet.
    receive(Packet_s2c_GetRewardNtf{.reward_type = RewardSource::OpenedItem, .reward = reward});
    receive(Packet_s2c_GetRewardBroadcast2{RewardSource::OpenedItem, winner, reward});
    receive(
        Packet_s2c_GetRewardNtf{.reward_type = RewardSource::OpenedItem, .reward = reward, .opened = {{{3, SWORD}}}});
    // A golden egg's broadcast posts one line for each gain, here the money and then the swords.
    receive(Packet_s2c_GetRewardBroadcast2{RewardSource::GoldEgg, winner, reward});
    // The unknown item is skipped without stopping the rest, so the 20 gold after it are still
    // announced.
    receive(Packet_s2c_GetRewardBroadcast{.winner = winner, .items = {{6, 1, UNKNOWN, 0}, {1, 20, 0, 0}}});

    EXPECT_THAT(chatLines(), ElementsAre(commonText("NOTICE_USE_ITEM", 3, sword, "银两*5 " + sword + "*2"),
                                         commonText("EGG_7", "<A>", "银两*5"), commonText("EGG_7", "<A>", sword + "*2"),
                                         commonText("OPEN_SERVER_REWARD_4", "<A>", "元宝*20")));
    EXPECT_THAT(chatLines().at(0), testing::HasSubstr("获得 银两*5 " + sword + "*2")) << "each gain follows a space";
    EXPECT_THAT(g_chatMsg.at(2).message,
                testing::HasSubstr("'m_PropertyList':{},'m_ModelID':400001,'m_Level':1,'m_Quality':3}"));
}

TEST_F(CommonMessages, TheVeteransRosterAndItemsArriveOverTheConnection) {
    server.playerKind = sandbox::RoleKind::Veteran;
    GameConnection& connection = GameConnection::create("127.0.0.1", server.gamePort());
    connection.connect();
    connection.start();
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    connection.sendRawData(std::string("\2\0\0\0", 4));
    send(Packet_C2S_GetAllHero{});
    send(Packet_C2S_GetAllItem{});

    const auto& items = server.player().state<sandbox::Inventory>().items;
    // The bound of 2000 polls of 5 milliseconds lets a lost answer fail the test instead of
    // hanging it.
    for (int polls = 0; polls < 2000 && allEquipments.size() < items.size(); ++polls) {
        // The server does its work inside this call, so without it no answer would come. All
        // packets that have arrived are then handled before the next poll.
        server.poll(std::chrono::milliseconds(5));
        while (auto packet = connection.getPacket()) s2c_dispatch_all.dispatch(std::move(*packet));
    }
    // This has to hold before back() is called, which needs a list that is not empty.
    ASSERT_EQ(allEquipments.size(), items.size());
    EXPECT_EQ(allEquipments.back().id, items.back().id);
    // The loop waits for the items alone. The heroes were asked for first, so their answer is
    // expected to be in by then.
    EXPECT_EQ(recruitedHeroCount(), 6);
}

}  // namespace

}  // namespace ink::test
