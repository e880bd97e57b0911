#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/screens/bars/NoticeLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EventStore.h"
#include "game/state/FestivalStore.h"
#include "game/state/RedDots.h"
#include "platform/base/Clock.h"
#include "sandbox/Announcements.h"
#include "sandbox/Championship.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using namespace std::string_literals;
using StartOfPlay = Journey;

TEST(StartOfPlayLayouts, HoldTheirBytes) {
    EXPECT_EQ(encode(Packet_S2C_DiscountEvent{}).buffer(), "\0"s);
    EXPECT_EQ(encode(Packet_S2C_DiscountEvent{{1, 2, {{DiscountType::EstateWing, 80}}}}).buffer(),
              "\1"
              "\0\0\0\0"
              "\1\0\0\0"
              "\2\0\0\0"
              "\2\x50"s);
    // Twelve discounts keep their first ten.
    std::string twelve = "\x0c"s + std::string(12, '\0');
    for (int type = 0; type < 12; ++type) twelve += std::string{static_cast<char>(1 + type % 3), '\x50'};
    const auto kept = decode<Packet_S2C_DiscountEvent>(ProtocolPacket(Packet_S2C_DiscountEvent::MESSAGE, twelve));
    EXPECT_EQ(kept.event.discounts.size(), 10u);
    EXPECT_EQ(kept.event.discounts.back().type, DiscountType::FishingBait);
    // A recharge broadcast that counts twelve pairs keeps ten, and never reads past the tenth.
    std::string pairs = "\x01\0\0\0"s + std::string(8, '\0') + "\1\0a"s + "\0\0\0\4"s + "\x0c\0"s;
    for (int type = 0; type < 10; ++type) pairs += std::string{static_cast<char>(type), '\0'} + std::string(8, '\0');
    const auto news = decode<Packet_S2C_ChampionRechargeBroadcast>(
        ProtocolPacket(Packet_S2C_ChampionRechargeBroadcast::MESSAGE, pairs));
    EXPECT_EQ(news.attrs.size(), 10u);
    EXPECT_EQ(news.quality, 4);
    EXPECT_EQ(encode(Packet_S2C_Titles{{{.title_id = 3, .type_id = 4, .state = TitleWear::Worn}}}).buffer(),
              "\0"
              "\1\0\0\0"
              "\3\0\2\0\4\0"s);
    EXPECT_EQ(encode(Packet_S2C_FashionsChanged{{{3, FashionWear::Worn, 5}}}).buffer(),
              "\1\0\0\0"
              "\3"
              "\2\0\0\0"
              "\5\0\0\0"s);
}

TEST_F(StartOfPlay, OnlyADiscountThatHasBegunChangesPrices) {
    enterGame();
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    // Of a type listed twice, the later record holds.
    push(Packet_S2C_DiscountEvent{
        {now - 1,
         now + 600,
         {{DiscountType::FishingBait, 90}, {DiscountType::EstateWing, 50}, {DiscountType::FishingBait, 80}}}});
    push(Packet_S2C_DiscountEvent{{now + 60, now + 600, {{DiscountType::EstateWing, 70}}}});
    // One that begins this very second has not begun yet.
    push(Packet_S2C_DiscountEvent{{now, now + 600, {{DiscountType::EstateHallDraw, 50}}}});
    push(Packet_S2C_DiscountEvent{});
    EXPECT_TRUE(g_discountsData.discounts.empty());
    EXPECT_EQ(priceFactor(DiscountType::FishingBait), 0.8);
    EXPECT_EQ(priceFactor(DiscountType::EstateWing), 0.5);
    EXPECT_EQ(priceFactor(DiscountType::EstateHallDraw), 1);

    // A new event that has begun replaces the whole table: a type that it leaves out is charged in full.
    push(Packet_S2C_DiscountEvent{{now - 1, now + 600, {{DiscountType::EstateHallDraw, 90}}}});
    EXPECT_EQ(priceFactor(DiscountType::EstateHallDraw), 0.9);
    EXPECT_EQ(priceFactor(DiscountType::FishingBait), 1);
}

TEST_F(StartOfPlay, BroadcastsBecomeChatLinesInWhichANameForgesNothing) {
    enterGame();
    g_chatMsg.clear();
    push(Packet_S2C_GodWeaponBroadcast{.name = "甲", .weapon_id = 999});
    push(Packet_S2C_ChampionNotice{1, 250});
    EXPECT_TRUE(g_chatMsg.empty());

    const std::string forged = R"(<a href="event:1">x</a>)";
    push(Packet_S2C_GodWeaponBroadcast{.name = forged, .weapon_id = 1});
    push(
        Packet_S2C_ChampionRechargeBroadcast{.itemID = 400001, .name = forged, .attrs = {{12, 5}, {13, 6.5}, {14, 7}}});
    push(Packet_S2C_ChampionNotice{2, 1});
    ASSERT_EQ(g_chatMsg.size(), 3U);
    EXPECT_THAT(g_chatMsg[0].msg.front().text, testing::HasSubstr(forged));
    EXPECT_EQ(g_chatMsg[1].msg.front().text, forged);
    EXPECT_THAT(g_chatMsg[1].msg.front().href, testing::HasSubstr("101__nameInfo"));
    // The bought item's link carries its attributes in their order, each to six decimals.
    EXPECT_THAT(g_chatMsg[1].message, testing::HasSubstr("'m_stoneID':-1,'m_PropertyList':{'12':5.000000,'13':6.500000,"
                                                         "'14':7.000000},'m_ModelID':400001,'m_Level':1"));
    EXPECT_THAT(g_chatMsg[2].message, testing::HasSubstr(commonText("CHAMPIONSHIP_17")));
}

// The championship's dot is lit whatever the answer; only a championship that has begun counts as started.
TEST_F(StartOfPlay, TheChampionshipDotLightsWhetherOrNotItHasBegun) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::Championship>().setStage(ChampionStage::None);
    enterGameAsVeteran();
    EXPECT_FALSE(g_isChampionshipStatrt);
    EXPECT_TRUE(g_btn_action.contains(BTN_CHAMPION));

    server.player().state<sandbox::Championship>().setStage(ChampionStage::Application);
    send(Packet_c2s_ChampionIsStartServer{});
    waitUntil([] { return g_isChampionshipStatrt; });
}

TEST_F(StartOfPlay, AnnouncementsOpenAMomentAfterTheFirstScene) {
    server.state<sandbox::Announcements>().json = R"({"content": {"content": [{"title": "开服", "content": ")" +
                                                  std::string(1500, 'a') + R"("}, {"title": 5}, 7]}})";
    enterGameAsVeteran();
    EXPECT_FALSE(shows(a<NoticeLayer>()));
    waitFor<NoticeLayer>(2);
    ASSERT_EQ(g_noticeInfo.size(), 3U);
    EXPECT_EQ(g_noticeInfo[0].content.size(), 1500U);
    EXPECT_EQ(g_noticeInfo[1].title, "");

    for (const char* noList : {"", "[", "[]", R"({"content": 1})", R"({"content": {"content": {}}})"}) {
        EXPECT_FALSE(parseAnnouncements(noList)) << noList;
    }
}

// The board opens a moment after its answer, and not over the start screen of a player who has logged out since.
TEST_F(StartOfPlay, AnnouncementsOpenNothingOnceThePlayerHasLoggedOut) {
    enterGame();
    push(Packet_S2C_Announcements{R"({"content": {"content": [{"title": "开服"}]}})"});
    AccountInfoLayer::show();
    tap(picture("UI/322.png"));
    advance(3);
    EXPECT_FALSE(shows(a<SceneLayer>()));
    EXPECT_FALSE(shows(a<NoticeLayer>()));
}

TEST_F(StartOfPlay, AFestivalEndsOnlyByItsOwnId) {
    enterGame();
    push(Packet_S2C_FestivalActiveStartNtf{{.iActiveId = 4, .iEndCountDown = 60}});
    push(Packet_S2C_FestivalActiveEndNtf{5});
    EXPECT_TRUE(g_kFestival->bOpen && isButtonMarked(BTN_FESTIVAL));
    push(Packet_S2C_FestivalActiveEndNtf{4});
    EXPECT_FALSE(g_kFestival->bOpen || isButtonMarked(BTN_FESTIVAL));
}

// A festival that starts with no time left is kept closed, and its button still says whether its reward is claimed.
TEST_F(StartOfPlay, AFestivalWithNoTimeLeftIsClosedButMarksItsReward) {
    enterGame();
    for (const std::int8_t picked : {0, 1}) {
        push(Packet_S2C_FestivalActiveStartNtf{{.iActiveId = 6, .cIsPicked = picked, .iEndCountDown = 0}});
        ASSERT_TRUE(g_kFestival.has_value());
        EXPECT_FALSE(g_kFestival->bOpen) << int{picked};
        EXPECT_EQ(isButtonMarked(BTN_FESTIVAL), picked == 0) << int{picked};
    }
}

}  // namespace
}  // namespace ink::test
