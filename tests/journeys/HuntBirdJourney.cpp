#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/huntbird/HuntBirdGallery.h"
#include "game/screens/huntbird/HuntBirdGeometry.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/screens/huntbird/HuntBirdRanking.h"
#include "game/screens/huntbird/HuntBirdShop.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ActivityStatus.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/HuntBirdStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr double ARROW_SPEED = 16 * 35;

class HuntBirdJourney : public Journey {
protected:
    HuntBirdJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// From the daily events, or straight in for a role that has not opened them yet.
    HuntBirdLayer& openLobby(bool fromTheMenu = true) {
        if (fromTheMenu) {
            tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
            tap(picture("UI/588.png").in(a<DailyLayer>()));
        } else {
            HuntBirdLayer::loadHuntBird();
        }
        HuntBirdLayer& lobby = waitFor<HuntBirdLayer>();
        waitWhileBusy();
        settle();
        return lobby;
    }

    HuntBirdMainLayer& openField(HuntBirdLayer& lobby) {
        tap(lobby.tabButton(HuntBirdTab::Hunt));
        return waitFor<HuntBirdMainLayer>();
    }

    /// The chat's notices that a flock has come, as the lobby's first field opens or as one is called.
    static long firstFieldNotices() {
        const std::string notice = commonText("HUNT_BIRD_30");
        return std::ranges::count_if(g_chatMsg, [&](const ChatMessage& line) {
            return line.msg.size() == 1 && line.msg.front().text == notice;
        });
    }

    /// Aims ahead of a bird inside the field, as far as it flies while the arrow comes, and shoots there.
    void shootAtABird(HuntBirdMainLayer& field) {
        waitUntil([&] { return field.isBowReady() && !field.shownBirds().empty(); }, 20);
        const auto inView = [&]() -> const Node* {
            for (const Node* bird : field.shownBirds()) {
                const Point at = bird->position();
                if (at.x > 60 && at.x < 410 && at.y > 60) return bird;
            }
            return nullptr;
        };
        waitUntil([&] { return inView() != nullptr; }, 20);
        const Node* bird = inView();
        const Point before = bird->position();
        advance(0.1);
        if (bird != inView()) return;
        const Point speed = (bird->position() - before) / 0.1;
        Point aim = bird->position();
        for (int round = 0; round < 3; ++round)
            aim = bird->position() + speed * ((aim - BOW_PIVOT).length() / ARROW_SPEED);
        tapAt(field.fieldToScreen(aim));
    }

    /// Shoots until the server has been told of so many hits.
    void hitBirds(HuntBirdMainLayer& field, int hits) {
        for (int shot = 0; shot < 40 && server.count<Packet_c2s_HuntBird_KILL>() < hits; ++shot) {
            shootAtABird(field);
            advance(1);
        }
        ASSERT_GE(server.count<Packet_c2s_HuntBird_KILL>(), hits);
    }
};

// The veteran shoots birds, kills the rest of the flock for gold, calls the next one and sees the ranking, then
// hunts on until the event's time runs out, which takes the hunt out of the daily menu.
TEST_BOTH_EDITIONS(HuntBirdJourney, ShootsBirdsUntilTheEventEndsAndTheRankingShows) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Query_Infos>(), 1);
    EXPECT_EQ(lobby.stoneLabel(1).text(), "*120");
    EXPECT_TRUE(lobby.closeButton().isVisible());
    EXPECT_FALSE(lobby.backButton().isVisible());
    // The time left shows from the clock's first second.
    advance(1);
    screenshot("huntbird/lobby");

    HuntBirdMainLayer& field = openField(lobby);
    EXPECT_TRUE(lobby.backButton().isVisible());
    EXPECT_FALSE(lobby.closeButton().isVisible());
    EXPECT_EQ(field.arrowCountLabel().text(), "60");
    advance(3);
    EXPECT_FALSE(field.shownBirds().empty());
    EXPECT_EQ(firstFieldNotices(), 1);
    screenshot("huntbird/field");

    // A shot spends an arrow; a hit asks the server, whose kill brings stones and the bird type's score.
    const int score = huntBirdState.info->hunt_score;
    hitBirds(field, 2);
    advance(1);
    EXPECT_LT(huntBirdState.info->arrowCnt, 60);
    EXPECT_EQ(field.arrowCountLabel().text(), std::to_string(huntBirdState.info->arrowCnt));
    EXPECT_GT(huntBirdState.info->hunt_score, score);
    EXPECT_EQ(lobby.stoneLabel(1).text(), "*" + std::to_string(huntBirdState.info->stone1Num));
    EXPECT_GT(huntBirdState.info->stone1Num, 120);
    // The veteran stood just below the fourth level, which brings the second bow.
    EXPECT_EQ(huntBirdState.info->hunt_Lvl, 4);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_32", 4)));
    advance(3);
    EXPECT_TRUE(field.isBowReady());
    EXPECT_TRUE(shows(picture("Effect/1320186_1").in(a<HuntBirdMainLayer>())));

    // The rest of the flock for gold, after the question; the server then ends the flock and the panel waits.
    const double golds = g_leadHero.golds;
    tap(field.killAllButton());
    EXPECT_TRUE(shows(containing(commonText("HUNT_BIRD_14_text2"))));
    screenshot("huntbird/killAllQuestion");
    tap("common.label.yes");
    advance(3);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_Kill_All_Birds>(), 1);
    EXPECT_LT(g_leadHero.golds, golds);
    // The chat line names the items that the flock's birds left, which are in the bag.
    const std::string props = commonText("item.text.prop");
    const auto killAllLine = std::ranges::find_if(g_chatMsg, [&](const ChatMessage& line) {
        return line.msg.size() == 1 && line.msg.front().text.find(props) != std::string::npos;
    });
    ASSERT_NE(killAllLine, g_chatMsg.end());
    const std::string& told = killAllLine->msg.front().text;
    EXPECT_NE(told.find('*', told.find(props)), std::string::npos) << told;
    expectSameItems();
    ASSERT_TRUE(field.refreshPanel());
    EXPECT_TRUE(field.waitsForFlock());
    EXPECT_FALSE(field.killAllButton().isVisible());
    screenshot("huntbird/waiting");

    // A touch while the panel waits shoots nothing; a call brings the next flock at once.
    const int shots = server.count<Packet_c2s_HuntBird_Shooting>();
    tapAt(field.fieldToScreen({238, 200}));
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Shooting>(), shots);
    tap(*field.callButton());
    EXPECT_TRUE(shows(containing(commonText("HUNT_BIRD_28_text2"))));
    screenshot("huntbird/callQuestion");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_Call_Bery>(), 1);
    EXPECT_FALSE(field.waitsForFlock());
    advance(3);
    EXPECT_FALSE(field.shownBirds().empty());

    // The ranking hides the rules and the time left; the role's place stands among the scripted hunters.
    tap(lobby.backButton());
    EXPECT_TRUE(lobby.closeButton().isVisible());
    tap(lobby.tabButton(HuntBirdTab::Ranking));
    waitWhileBusy();
    ScoreOrderLayer& ranking = waitFor<ScoreOrderLayer>();
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_QueryScoreRank>(), 1);
    EXPECT_FALSE(lobby.ruleButton().isVisible());
    EXPECT_TRUE(reads(ranking.holderName(1).text(), sandbox::scriptedPlayers().front().name.in(edition)))
        << "the world's first player leads the hunters";
    // A holder's inner-force round stands right after the name.
    for (const HuntBirdRankEntry& entry : huntBirdState.ranking->rankPlayersInfo) {
        if (entry.rank < 1 || entry.rank > 3 || entry.innerRound == 0) continue;
        const Rect name = ranking.holderName(entry.rank).screenBounds();
        const Rect badge =
            waitFor(picture(fmt::format("UI/ui_4_183_{}.png", entry.innerRound)).in(ranking)).screenBounds();
        EXPECT_NEAR(badge.x, name.right(), 4) << entry.rank;
        EXPECT_NEAR(badge.center().y, name.center().y, 1) << entry.rank;
    }
    screenshot("huntbird/ranking");
    // A holder's head and name ask for that player's heroes, behind the busy sign.
    const std::string leader = ranking.holderName(1).text();
    server.holdReplies();
    tap(ranking.holderName(1));
    EXPECT_TRUE(ProgressHUD::isOpen());
    server.releaseReplies();
    ASSERT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, leader);
    waitFor<TargetHeroInfoLayer>();
    tapClose(a<TargetHeroInfoLayer>());
    waitUntilGone(a<TargetHeroInfoLayer>());
    tap(ranking.topTenButton());
    HuntBirdTopTen& topTen = waitFor<HuntBirdTopTen>();
    EXPECT_TRUE(shows("HUNT_BIRD_39"));
    // In the top ten too, another player's name asks for his heroes, and the player's own asks nothing.
    tap(text(g_leadHero.rolename).in(topTen));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 1) << "one's own name";
    tap(text(leader).in(topTen));
    waitFor<TargetHeroInfoLayer>();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 2);
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, leader);
    tapClose(a<TargetHeroInfoLayer>());
    waitUntilGone(a<TargetHeroInfoLayer>());
    // Here too the round's disc stands just after the name, not at the far side of the name's box.
    for (const HuntBirdRankEntry& entry : huntBirdState.ranking->rankPlayersInfo) {
        if (entry.rank < 1 || entry.rank > 10 || entry.innerRound == 0) continue;
        const Rect name = visibleArea(*text(entry.name).in(topTen).find());
        const Rect disc = visibleArea(*picture(fmt::format("UI/ui_4_216_{}.png", entry.innerRound)).in(topTen).find());
        EXPECT_NEAR(disc.x, name.right(), 4) << entry.rank;
    }
    screenshot("huntbird/topTen");
    tap(picture("UI/ui_5_1_1.png").in(a<HuntBirdTopTen>()));
    waitUntilGone(a<HuntBirdTopTen>());
    tap(lobby.backButton());
    EXPECT_TRUE(lobby.ruleButton().isVisible());

    // Hunting on until the event is over: the lobby leaves for the map without a word.
    const long notices = firstFieldNotices();
    HuntBirdMainLayer& again = openField(lobby);
    hitBirds(again, server.count<Packet_c2s_HuntBird_KILL>() + 1);
    EXPECT_EQ(firstFieldNotices(), notices) << "the lobby's second field";
    jump(huntBirdState.info->event.left() - 2);
    advance(4);
    waitFor<SceneLayer>();
    EXPECT_FALSE(findOpen<HuntBirdLayer>());
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    waitFor<DailyLayer>();
    EXPECT_FALSE(shows(picture("UI/588.png")));

    // An entry after the end opens nothing.
    HuntBirdLayer::loadHuntBird();
    waitWhileBusy();
    EXPECT_TRUE(tipped("huntBirds.text.huntActivityEnd"));
    EXPECT_FALSE(findOpen<HuntBirdLayer>());
    // Nor does the earlier entry's record take a flock that the server still announces.
    const int groups = huntBirdState.info->birdGroupNum;
    const long flocksTold = firstFieldNotices();
    push(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}}});
    settle();
    EXPECT_EQ(huntBirdState.info->birdGroupNum, groups);
    EXPECT_EQ(firstFieldNotices(), flocksTold);
}

// The server's end of a flock with no length of wait opens the panel, which counts down the last cooldown that it
// gave; before any, the panel waits without a count and asks for nothing.
TEST_F(HuntBirdJourney, AFlocksEndWithoutAWaitCountsTheLastCooldown) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    HuntBirdMainLayer& field = openField(lobby);
    advance(3);
    ASSERT_GT(huntBirdState.info->birdGroupNum, 0);
    ASSERT_EQ(huntBirdState.lastCooldown, 0);
    push(Packet_s2c_HuntBird_AllDead{.CDtime = -1});
    ASSERT_TRUE(field.refreshPanel());
    EXPECT_TRUE(field.waitsForFlock());
    ASSERT_TRUE(field.refreshCountdownLabel());
    EXPECT_EQ(field.refreshCountdownLabel()->text(), "");
    advance(3);
    EXPECT_EQ(server.count<Packet_c2s_Req_Reflesh>(), 0);

    push(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}, {1, 2}}});
    advance(1);
    EXPECT_FALSE(field.refreshPanel());
    push(Packet_s2c_HuntBird_AllDead{.CDtime = 90});
    advance(30);
    push(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 3}}});
    push(Packet_s2c_HuntBird_AllDead{.CDtime = -1});
    ASSERT_TRUE(field.refreshCountdownLabel());
    EXPECT_EQ(field.refreshCountdownLabel()->text(), "00:01:30");
}

// A field opened after a flock's wait has run out with no flock come yet asks the server how long is left, as it
// does while the wait runs.
TEST_F(HuntBirdJourney, AFieldOpenedAfterTheWaitRanOutAsksForTheTimeLeft) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    openField(lobby);
    advance(3);
    ASSERT_GT(huntBirdState.info->birdGroupNum, 0);
    push(Packet_s2c_HuntBird_AllDead{.CDtime = 5});
    tap(lobby.backButton());
    advance(8);
    const int asked = server.count<Packet_c2s_Req_Reflesh>();
    HuntBirdMainLayer& field = openField(lobby);
    EXPECT_TRUE(field.waitsForFlock());
    EXPECT_EQ(server.count<Packet_c2s_Req_Reflesh>(), asked + 1);
    // The server's answer counts the rest of the wait.
    push(Packet_s2c_HuntBird_RefreshTime{.refleshLeftTime = 40});
    ASSERT_TRUE(field.refreshCountdownLabel());
    EXPECT_EQ(field.refreshCountdownLabel()->text(), "00:00:40");
    screenshot("huntbird/waitRanOut");
}

// A wait that the server tells while the field shows a flock, with no panel up, still runs: at its end the field asks
// again, as the panel's count would; a flock that comes first ends it.
TEST_F(HuntBirdJourney, AWaitToldWithNoPanelUpAsksAgainAtItsEnd) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    HuntBirdMainLayer& field = openField(lobby);
    advance(3);
    ASSERT_FALSE(field.refreshPanel());
    const int asked = server.count<Packet_c2s_Req_Reflesh>();
    push(Packet_s2c_HuntBird_RefreshTime{.refleshLeftTime = 5});
    EXPECT_FALSE(field.refreshPanel());
    advance(4);
    EXPECT_EQ(server.count<Packet_c2s_Req_Reflesh>(), asked);
    advance(2);
    EXPECT_EQ(server.count<Packet_c2s_Req_Reflesh>(), asked + 1);

    push(Packet_s2c_HuntBird_RefreshTime{.refleshLeftTime = 5});
    push(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}}});
    advance(6);
    EXPECT_EQ(server.count<Packet_c2s_Req_Reflesh>(), asked + 1);
}

// A flock that ends too near the event's end for another to come by itself leaves the field empty, without the
// panel, and touches still shoot.
TEST_F(HuntBirdJourney, AFlockThatEndsNearTheEventsEndLeavesTheFieldEmpty) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    HuntBirdMainLayer& field = openField(lobby);
    advance(3);
    jump(huntBirdState.info->event.left() - g_huntBird->refreshCD / 2);
    tap(field.killAllButton());
    tap("common.label.yes");
    advance(3);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_Kill_All_Birds>(), 1);
    EXPECT_EQ(huntBirdState.info->leftBirdCnt, 0);
    EXPECT_FALSE(field.refreshPanel());
    EXPECT_FALSE(field.waitsForFlock());
    EXPECT_FALSE(field.killAllButton().isVisible());
    const int shots = server.count<Packet_c2s_HuntBird_Shooting>();
    tapAt(field.fieldToScreen({238, 200}));
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Shooting>(), shots + 1);
    screenshot("huntbird/emptyNearTheEnd");

    // The server keeps the hunt level that the score reached, so the next field rises no more.
    ASSERT_EQ(huntBirdState.info->hunt_Lvl, 4);
    const auto risenLines = [] {
        return std::ranges::count_if(g_chatMsg, [](const ChatMessage& line) {
            return !line.msg.empty() && line.msg.front().text == commonText("HUNT_BIRD_32", 4);
        });
    };
    ASSERT_GT(risenLines(), 0) << "the kill-all's rise is told";
    tap(lobby.backButton());
    tap(lobby.closeButton());
    waitFor<SceneLayer>();
    HuntBirdLayer& again = openLobby(false);
    EXPECT_EQ(huntBirdState.info->hunt_Lvl, 4);
    const auto risen = risenLines();
    openField(again);
    EXPECT_EQ(risenLines(), risen);
}

// A flock called for gold is one more, not one of the groups that come by themselves: the field keeps the count of
// groups left, and the server, asked again, has the same.
TEST_F(HuntBirdJourney, AFlockCalledForGoldLeavesTheGroupsLeft) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    HuntBirdMainLayer& field = openField(lobby);
    advance(3);
    tap(field.killAllButton());
    tap("common.label.yes");
    advance(3);
    waitWhileBusy();
    ASSERT_TRUE(field.waitsForFlock());
    const int groups = huntBirdState.info->birdGroupNum;
    ASSERT_GT(groups, 0);
    tap(*field.callButton());
    tap("common.label.yes");
    waitWhileBusy();
    ASSERT_EQ(server.count<Packet_c2s_Call_Bery>(), 1);
    EXPECT_FALSE(field.waitsForFlock());
    EXPECT_EQ(huntBirdState.info->birdGroupNum, groups);

    tap(lobby.backButton());
    tap(lobby.closeButton());
    waitFor<SceneLayer>();
    openLobby(false);
    EXPECT_EQ(huntBirdState.info->birdGroupNum, groups) << "the server counts the groups as the field shows them";
}

// The stones buy goods within their stock after the question; a refusal by the rule of the stones sends nothing, and
// the gallery shows the birds by the level they need.
TEST_BOTH_EDITIONS(HuntBirdJourney, ExchangesStonesAndShowsTheBirds) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    tap(lobby.tabButton(HuntBirdTab::Shop));
    HuntBirdShop& shop = waitFor<HuntBirdShop>();
    EXPECT_EQ(shop.pageCount(), 3);
    EXPECT_EQ(shop.exchangeButton(1).caption().color(), (Color{255, 255, 0})) << "the exchange is worded in yellow";
    screenshot("huntbird/shop");
    tap(a<ItemButton>().in(shop));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>())) << "a good is described in full";
    tapAt({460, 20});
    EXPECT_FALSE(shows(a<ItemsInformationLayer>()));

    // The first good costs 20 of the first stone: the veteran's 120 pay for six, and the count is held there.
    type(shop.countBox(1), "9");
    settle();
    EXPECT_EQ(shop.countBox(1).count(), 6);
    tap(shop.exchangeButton(1));
    // The question ends with a plain mark set apart from the count, in either edition.
    EXPECT_TRUE(shows(containing(worded(" * 6 ?", " * 6?"))));
    screenshot("huntbird/exchangeQuestion");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_BuyItem>().count, 6);
    EXPECT_EQ(huntBirdState.info->stone1Num, 0);
    EXPECT_EQ(lobby.stoneLabel(1).text(), "*0");
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    EXPECT_TRUE(reads(shop.leftLabel(1).text(), "seller.label.rest"));
    // The chat tells the exchange in a line of its own, which begins as a sentence does.
    EXPECT_NE(g_chatMsg.back().message.find(edition == Edition::Vietnamese ? "Đổi nhận: " : "兑换获取:"),
              std::string::npos)
        << g_chatMsg.back().message;
    expectSameItems();

    // Without stones the count still offers one, and the exchange names the stone that is short.
    tap(shop.exchangeButton(1));
    tap("common.label.yes");
    EXPECT_TRUE(tipped(joinWords({commonText("HUNT_BIRD_10"), commonText("HUNT_BIRD_12")})));
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 1);

    // The second stone buys the third good until it runs short; the good that costs both, short of both now, names
    // the first.
    type(shop.countBox(3), "9");
    settle();
    EXPECT_EQ(shop.countBox(3).count(), 2);
    tap(shop.exchangeButton(3));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_BuyItem>().count, 2);
    EXPECT_EQ(lobby.stoneLabel(2).text(), "*0");
    EXPECT_EQ(shop.leftLabel(3).text(), commonText("seller.label.rest", 4998));
    tap(shop.exchangeButton(3));
    tap("common.label.yes");
    EXPECT_TRUE(tipped(joinWords({commonText("HUNT_BIRD_11"), commonText("HUNT_BIRD_12")})));
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 2);
    tap(shop.exchangeButton(2));
    tap("common.label.yes");
    EXPECT_TRUE(tipped(joinWords({commonText("HUNT_BIRD_10"), commonText("HUNT_BIRD_12")})));
    EXPECT_FALSE(tipped(joinWords({commonText("HUNT_BIRD_11"), commonText("HUNT_BIRD_12")})));
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 2);
    expectSameItems();

    // The pages turn within their count.
    tap(picture("UI/ui_7_72_1.png").in(a<HuntBirdShop>()));
    EXPECT_EQ(shop.page(), 2);

    tap(lobby.backButton());
    tap(lobby.tabButton(HuntBirdTab::Gallery));
    HuntBirdGallery& gallery = waitFor<HuntBirdGallery>();
    EXPECT_FALSE(gallery.leftArrow().isVisible());
    EXPECT_TRUE(gallery.rightArrow().isVisible());
    // Each of the four cards in view shows the first item that its bird drops.
    EXPECT_EQ(countOf(a<ItemButton>().in(gallery)), 4);
    // Under its drops' caption each card names the hunt level that its bird needs, the number first.
    const std::string needs =
        joinWords({std::to_string(g_huntBird->birds.at(1).needHuntLvl), " ", commonText("HUNT_BIRD_15")});
    EXPECT_TRUE(shows(text(needs).in(gallery)));
    screenshot("huntbird/gallery");
    // A drop is framed and described in its model's quality: the table gives it none.
    const int dropped = g_huntBird->birds.at(1).item.front().id;
    const ItemConfig& drop = g_items.at(dropped);
    ASSERT_GT(drop.quality, 0);
    const std::string frame = fmt::format("Equipment/11000{}.png", 15 - drop.quality);
    EXPECT_TRUE(shows(picture(frame).in(a<ItemButton>().in(gallery).nth(0))));
    tap(a<ItemButton>().in(gallery).nth(0));
    EXPECT_EQ(dynamic_cast<Label&>(waitFor(text(drop.itemName).in(a<ItemsInformationLayer>()))).color(),
              qualityColor(drop.quality));
    tapAt({240, 300});
    // A stone's name stands beside its card, clear of the card's words.
    tap(picture(stonePicture(1)).in(gallery).nth(0));
    const Rect card = picture("UI/ui_13_696.png").in(gallery).nth(0).find()->screenBounds();
    EXPECT_FALSE(waitFor(a<TipLayer>()).screenBounds().intersects(card));
    EXPECT_TRUE(shows(text("HUNT_BIRD_10").in(a<TipLayer>())));
    tapAt({240, 300});
    tap(gallery.rightArrow());
    advance(1);
    EXPECT_TRUE(gallery.list().isAtEnd());
    EXPECT_FALSE(gallery.rightArrow().isVisible());
    EXPECT_TRUE(gallery.leftArrow().isVisible());

    tap(lobby.backButton());
    tap(lobby.closeButton());
    waitFor<SceneLayer>();

    // Back in, the stock is the server's: what the shop showed before.
    HuntBirdLayer& again = openLobby(false);
    EXPECT_EQ(again.stoneLabel(1).text(), "*0");
    EXPECT_EQ(again.stoneLabel(2).text(), "*0");
    tap(again.tabButton(HuntBirdTab::Shop));
    HuntBirdShop& shopAgain = waitFor<HuntBirdShop>();
    EXPECT_EQ(shopAgain.leftLabel(1).text(), commonText("seller.label.rest", 4994));
    EXPECT_EQ(shopAgain.leftLabel(3).text(), commonText("seller.label.rest", 4998));
    EXPECT_EQ(shopAgain.leftLabel(2).text(), commonText("seller.label.rest", 5000));
}

// The count is held to what the stones pay when the typing ends too, should they have fallen since the last key.
TEST_F(HuntBirdJourney, TheCountIsHeldWhenTheTypingEnds) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    tap(lobby.tabButton(HuntBirdTab::Shop));
    HuntBirdShop& shop = waitFor<HuntBirdShop>();
    tap(shop.countBox(1));
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    director().typeText("6");
    EXPECT_EQ(shop.countBox(1).count(), 6) << "the veteran's 120 stones pay for six at 20";
    // As an exchange's answer books them: 40 stones pay for two.
    huntBirdState.info->stone1Num = 40;
    director().clearTextFocus();
    settle();
    EXPECT_EQ(shop.countBox(1).count(), 2);
}

// The shop's counts and pages at their bounds: an emptied count reads 0 and is offered as one, a good with nothing
// left cannot be exchanged, the last units disable their good at once, and an arrow at the last page builds it anew.
TEST_F(HuntBirdJourney, TheShopsCountsAndPagesKeepToTheirBounds) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    auto& stock = huntBirdState.info->itemTable;
    const auto leftOf = [&](int good) -> int& {
        return std::ranges::find(stock, g_huntBird->shop.at(good).itemId, &HuntBirdStock::id)->leftCnt;
    };
    leftOf(1) = 2;
    leftOf(2) = 0;
    tap(lobby.tabButton(HuntBirdTab::Shop));
    HuntBirdShop& shop = waitFor<HuntBirdShop>();
    EXPECT_FALSE(shop.exchangeButton(2).isEnabled()) << "nothing is left of the second good";
    EXPECT_TRUE(shop.exchangeButton(1).isEnabled());

    type(shop.countBox(1), "");
    EXPECT_EQ(shop.countBox(1).text(), "0");
    tap(shop.exchangeButton(1));
    EXPECT_EQ(shop.countBox(1).text(), "1");
    EXPECT_TRUE(shows(containing(worded(" * 1 ?", " * 1?"))));
    tap("common.label.no");

    // The last two go: the stock, told by the answer, disables the good at once.
    type(shop.countBox(1), "9");
    EXPECT_EQ(shop.countBox(1).text(), "2");
    tap(shop.exchangeButton(1));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_BuyItem>().count, 2);
    EXPECT_EQ(shop.leftLabel(1).text(), commonText("seller.label.rest", 0));
    EXPECT_FALSE(shop.exchangeButton(1).isEnabled());

    // The shipped sixteen goods fill pages of 6, 6 and 4; the right arrow on the last keeps it and resets its counts.
    const Target next = picture("UI/ui_7_72_1.png").in(a<HuntBirdShop>());
    tap(next);
    tap(next);
    EXPECT_EQ(shop.page(), 3);
    EXPECT_TRUE(shows(text("3/3").in(a<HuntBirdShop>())));
    EXPECT_EQ(countOf(a<CountField>().in(shop)), 4);
    type(shop.countBox(13), "");
    EXPECT_EQ(shop.countBox(13).text(), "0");
    tap(next);
    EXPECT_EQ(shop.page(), 3);
    EXPECT_EQ(shop.countBox(13).text(), "1");

    // "Don't ask again" with a yes holds for every later exchange, in this lobby and the next.
    const Target previous = picture("UI/ui_7_71_1.png").in(a<HuntBirdShop>());
    tap(previous);
    tap(previous);
    tap(shop.exchangeButton(3));
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 2);
    tap(shop.exchangeButton(3));
    EXPECT_FALSE(shows(containing(worded(" * 1 ?", " * 1?"))));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 3);
    tap(lobby.backButton());
    tap(lobby.closeButton());
    waitFor<SceneLayer>();
    HuntBirdLayer& again = openLobby(false);
    tap(again.tabButton(HuntBirdTab::Shop));
    tap(waitFor<HuntBirdShop>().exchangeButton(6));
    EXPECT_FALSE(shows(containing(worded(" * 1 ?", " * 1?"))));
    EXPECT_TRUE(tipped(joinWords({commonText("HUNT_BIRD_11"), commonText("HUNT_BIRD_12")})));
}

// The new role buys arrows with money in a dialog that holds the count to what the money pays, at least one.
TEST_BOTH_EDITIONS(HuntBirdJourney, BuysArrowsWithMoney) {
    server.playerKind = sandbox::RoleKind::New;
    enterGame();
    HuntBirdLayer& lobby = openLobby(false);
    HuntBirdMainLayer& field = openField(lobby);
    tap(field.buyButton());
    HuntBirdArrowDialog& dialog = waitFor<HuntBirdArrowDialog>();
    EXPECT_TRUE(shows(text(commonText("HUNT_BIRD_22") + ":").in(a<HuntBirdArrowDialog>())));
    const Node& title = waitFor(picture("UI/591.png").in(a<HuntBirdArrowDialog>()));
    EXPECT_NEAR(title.width(), 38, 0.5);
    EXPECT_NEAR(title.height(), 13, 0.5);
    // The box emptied to type anew stays empty, and the price counts none; a 0 left there becomes 1.
    tap(dialog.countBox());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    settle();
    EXPECT_EQ(dialog.countBox().text(), "");
    EXPECT_EQ(dialog.priceLine().text(), commonText("HUNT_BIRD_24", 0, "0"));
    director().typeText("0");
    EXPECT_EQ(dialog.countBox().text(), "0");
    director().clearTextFocus();
    settle();
    EXPECT_EQ(dialog.countBox().text(), "1");
    EXPECT_EQ(dialog.priceLine().text(), commonText("HUNT_BIRD_24", 1, "2000"));
    type(dialog.countBox(), "3");
    settle();
    EXPECT_EQ(dialog.countBox().count(), 1) << "the money pays one";
    EXPECT_EQ(dialog.priceLine().text(), commonText("HUNT_BIRD_24", 1, "2000"));
    // The plate stands ten below the screen's middle, the count box in the middle of it.
    EXPECT_NEAR(dialog.panel().screenBounds().center().y, SCREEN_CENTER.y - 10, 0.5);
    EXPECT_NEAR(dialog.countBox().screenBounds().center().x, 240, 1);
    EXPECT_NEAR(dialog.countBox().screenBounds().center().y, 149, 1);
    screenshot("huntbird/buyArrows");
    tap("HUNT_BIRD_23");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_Buy_Arrow>().count, 1);
    EXPECT_EQ(field.arrowCountLabel().text(), "21");
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", "2000", 1)));
    advance(2);
    EXPECT_EQ(lobby.moneyLabel().text(), formatWhole(g_leadHero.money));
    expectSamePurse();

    // With no money left the most is still one, and both buttons refuse it.
    tap(field.buyButton());
    HuntBirdArrowDialog& again = waitFor<HuntBirdArrowDialog>();
    tap(text("common.label.max").in(a<HuntBirdArrowDialog>()));
    EXPECT_TRUE(tipped("ROLE_CHANNEL_22"));
    EXPECT_EQ(again.countBox().count(), 1);
    tap("HUNT_BIRD_23");
    EXPECT_EQ(server.count<Packet_c2s_Buy_Arrow>(), 1);
    EXPECT_TRUE(findOpen<HuntBirdArrowDialog>());
}

// The count typed stands at the buy: money spent since it was typed refuses the buy, which would otherwise buy fewer.
TEST_F(HuntBirdJourney, ArrowsThatTheMoneyNoLongerPaysForAreRefused) {
    enterGame();
    HuntBirdLayer& lobby = openLobby(false);
    HuntBirdMainLayer& field = openField(lobby);
    tap(field.buyButton());
    HuntBirdArrowDialog& dialog = waitFor<HuntBirdArrowDialog>();
    type(dialog.countBox(), "3");
    settle();
    ASSERT_EQ(dialog.countBox().count(), 3);
    g_leadHero.money = record().money = 2 * g_huntBird->price;
    tap("HUNT_BIRD_23");
    EXPECT_TRUE(tipped("ROLE_CHANNEL_22"));
    EXPECT_EQ(server.count<Packet_c2s_Buy_Arrow>(), 0);
    EXPECT_EQ(dialog.countBox().count(), 3);
    EXPECT_TRUE(findOpen<HuntBirdArrowDialog>());
}

// A flock that comes while the player is in the shop is told in the lobby's chat strip all the same.
TEST_BOTH_EDITIONS(HuntBirdJourney, AFlockThatComesWhileInTheShopIsToldInTheChat) {
    enterGame();
    HuntBirdLayer& lobby = openLobby();
    openField(lobby);
    advance(3);
    push(Packet_s2c_HuntBird_AllDead{.CDtime = 30});
    tap(lobby.backButton());
    tap(lobby.tabButton(HuntBirdTab::Shop));
    const long notices = firstFieldNotices();
    push(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}, {1, 2}}});
    advance(1);
    EXPECT_EQ(firstFieldNotices(), notices + 1);
    EXPECT_TRUE(shows(containing(commonText("HUNT_BIRD_30")).in(a<ChatMapLayer>())));
    screenshot("huntbird/flockToldInTheShop");
}

// The city's menu left open lies under the lobby, so the lobby's chat strip keeps to the foot; the windows that the
// lobby opens lie over the strip.
TEST_F(HuntBirdJourney, TheLobbysChatStripKeepsToTheFootUnderItsWindows) {
    enterGame();
    tap(picture("UI/ui_7_26_1.png"));
    settle();
    ASSERT_GT(waitFor<ChatMapLayer>().position().y, 0) << "the city's strip rises over the open menu";
    HuntBirdLayer& lobby = openLobby();
    const auto& strip = waitFor<ChatMapLayer>();
    EXPECT_EQ(strip.position().y, 0);
    HuntBirdMainLayer& field = openField(lobby);
    tap(field.buyButton());
    const auto& dialog = waitFor<HuntBirdArrowDialog>();
    const Target either{"the strip or the purchase",
                        [&](const Node& node) { return &node == &strip || &node == &dialog; }};
    EXPECT_EQ(either.all().back(), &dialog);
}

// The rules are told in white lines from 20 % across and 75 % up the screen, and go with a touch outside them; a
// stone's picture names it.
TEST_F(HuntBirdJourney, TheLobbyTellsItsRulesAndNamesItsStones) {
    enterGame();
    HuntBirdLayer& lobby = openLobby(false);
    tap(lobby.ruleButton());
    const Node& rules = waitFor(a<TipLayer>());
    const Rect box = rules.screenBounds();
    EXPECT_NEAR(box.x, SCREEN.width * 0.2, 0.5);
    EXPECT_NEAR(box.top(), SCREEN.height * 0.75, 0.5);
    for (const std::string& line : compomentsSepByString(commonText("HUNT_BIRD_36"), "<br>")) {
        const auto& label = dynamic_cast<const Label&>(waitFor(text(line).in(a<TipLayer>())));
        EXPECT_EQ(label.color(), Color::WHITE) << line;
    }
    tapAt({200, 270});
    EXPECT_FALSE(shows(a<TipLayer>()));
    EXPECT_FALSE(lobby.content()) << "the touch that closed the rules opened no tab";
    for (int stone = 1; stone <= 2; ++stone) {
        tap(picture(stonePicture(stone)).in(lobby).nth(0));
        EXPECT_TRUE(shows(text(stoneName(stone)).in(a<TipLayer>()))) << stone;
        tapAt({200, 270});
    }
}

// The purse shows its sums in whole ones, never more than the role holds.
TEST_F(HuntBirdJourney, ThePurseRoundsItsSumsDown) {
    enterGame();
    g_leadHero.money = 1234.6;
    g_leadHero.golds = 56.7;
    HuntBirdLayer& lobby = openLobby(false);
    EXPECT_EQ(lobby.moneyLabel().text(), "1234");
    EXPECT_EQ(lobby.goldLabel().text(), "56");
}

// The hunt shows its own spoils, so an item that arrives while it is open raises no tip of its own.
TEST_BOTH_EDITIONS(HuntBirdJourney, AnItemThatArrivesWhileTheHuntIsOpenGetsNoTipOfItsOwn) {
    enterGame();
    HuntBirdLayer::loadHuntBird();
    HuntBirdLayer& lobby = waitFor<HuntBirdLayer>();
    // The time left is blank until the clock's first second.
    EXPECT_EQ(lobby.timeLeft().text(), "");
    advance(1.1);
    EXPECT_EQ(lobby.timeLeft().text(), huntTimeText(huntBirdState.info->event.left()));
    const std::string name = g_items.at(402003).itemName;
    sandbox::giveItem(server.session(), 402003);
    settle();
    EXPECT_FALSE(tipped(name));
    lobby.close();
    settle();
    sandbox::giveItem(server.session(), 402003);
    settle();
    EXPECT_TRUE(tipped(name));
}

// A new role, off the usual path: the shop without stones, every arrow shot, a touch with none left, the rest of the
// flock for gold and a touch on the empty field, then out to the map and back in, where the numbers are the server's.
TEST_BOTH_EDITIONS(HuntBirdJourney, ANewRoleShootsEveryArrowAndComesBack) {
    server.playerKind = sandbox::RoleKind::New;
    enterGame();
    HuntBirdLayer& lobby = openLobby(false);
    EXPECT_EQ(lobby.stoneLabel(1).text(), "*0");
    tap(lobby.tabButton(HuntBirdTab::Shop));
    HuntBirdShop& shop = waitFor<HuntBirdShop>();
    tap(shop.exchangeButton(1));
    tap("common.label.yes");
    EXPECT_TRUE(tipped(joinWords({commonText("HUNT_BIRD_10"), commonText("HUNT_BIRD_12")})));
    EXPECT_EQ(server.count<Packet_c2s_BuyItem>(), 0);
    tap(lobby.backButton());

    HuntBirdMainLayer& field = openField(lobby);
    EXPECT_EQ(field.arrowCountLabel().text(), "20");
    // The chat strip along the foot leaves the arrow panel whole: its plate, quiver and buy button.
    const double stripTop = waitFor(picture("UI/chat_open_1.png")).screenBounds().top();
    const Node& plate = *field.buyButton().parent();
    EXPECT_GE(plate.screenBounds().y, stripTop);
    for (const Node* part : plate.children()) EXPECT_GE(part->screenBounds().y, stripTop);
    // A long line ends before the kill-all button, and has its whole width again on the lobby's menu.
    postNotice(ChatChannel::CC_SYSTEM, Markup(std::string(60, 'W')));
    settle();
    const Node& banner = waitFor(picture("UI/chat_banner.png"));
    EXPECT_LE(banner.screenBounds().right(), field.killAllButton().screenBounds().x);
    screenshot("huntbird/longChatLine");
    hitBirds(field, 2);
    for (int shot = 0; shot < 40 && huntBirdState.info->arrowCnt > 0; ++shot) {
        waitUntil([&] { return field.isBowReady(); }, 5);
        tapAt(field.fieldToScreen({238, 240}));
        advance(0.5);
    }
    advance(3);
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Shooting>(), 20);
    EXPECT_EQ(field.arrowCountLabel().text(), "0");
    screenshot("huntbird/noArrows");

    // With no arrow a touch offers the purchase and shoots nothing; the money pays one.
    tapAt(field.fieldToScreen({238, 200}));
    EXPECT_TRUE(tipped("HUNT_BIRD_9"));
    waitFor<HuntBirdArrowDialog>();
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Shooting>(), 20);
    tap("HUNT_BIRD_23");
    waitWhileBusy();
    waitUntilGone(a<HuntBirdArrowDialog>());
    EXPECT_EQ(field.arrowCountLabel().text(), "1");
    expectSamePurse();

    // The rest of the flock for gold; on the empty field a touch shoots nothing and keeps the arrow.
    tap(field.killAllButton());
    tap("common.label.yes");
    advance(3);
    waitWhileBusy();
    ASSERT_TRUE(field.waitsForFlock());
    tapAt(field.fieldToScreen({238, 200}));
    advance(1);
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Shooting>(), 20);
    EXPECT_EQ(field.arrowCountLabel().text(), "1");
    expectSamePurse();
    EXPECT_EQ(lobby.moneyLabel().text(), formatWhole(g_leadHero.money));
    EXPECT_EQ(lobby.goldLabel().text(), formatWhole(g_leadHero.golds));
    const HuntBirdInfo before = *huntBirdState.info;
    EXPECT_EQ(lobby.stoneLabel(1).text(), "*" + std::to_string(before.stone1Num));
    EXPECT_EQ(lobby.stoneLabel(2).text(), "*" + std::to_string(before.stone2Num));
    screenshot("huntbird/emptyField");

    // Out to the map mid-event and back: the server's query gives the numbers the screens showed.
    tap(lobby.backButton());
    tap(lobby.closeButton());
    waitFor<SceneLayer>();
    HuntBirdLayer& back = openLobby(false);
    EXPECT_EQ(server.count<Packet_c2s_HuntBird_Query_Infos>(), 2);
    const HuntBirdInfo& now = *huntBirdState.info;
    EXPECT_EQ(now.stone1Num, before.stone1Num);
    EXPECT_EQ(now.stone2Num, before.stone2Num);
    EXPECT_EQ(now.hunt_score, before.hunt_score);
    EXPECT_EQ(now.hunt_Lvl, before.hunt_Lvl);
    EXPECT_EQ(now.arrowCnt, 1);
    EXPECT_EQ(back.stoneLabel(1).text(), "*" + std::to_string(before.stone1Num));
    EXPECT_EQ(back.goldLabel().text(), formatWhole(g_leadHero.golds));
    postNotice(ChatChannel::CC_SYSTEM, Markup(std::string(60, 'W')));
    settle();
    EXPECT_GT(waitFor(picture("UI/chat_banner.png")).screenBounds().right(), 340);
    HuntBirdMainLayer& field2 = openField(back);
    EXPECT_LE(waitFor(picture("UI/chat_banner.png")).screenBounds().right(), field2.killAllButton().screenBounds().x);
    EXPECT_EQ(field2.arrowCountLabel().text(), "1");
    EXPECT_TRUE(field2.waitsForFlock());
    screenshot("huntbird/backMidEvent");
}

// The event's end leaves the lobby for the map from the ranking too, which hides the time left.
TEST_F(HuntBirdJourney, TheEventsEndLeavesFromTheRanking) {
    enterGame();
    HuntBirdLayer& lobby = openLobby(false);
    tap(lobby.tabButton(HuntBirdTab::Ranking));
    waitFor<ScoreOrderLayer>();
    waitWhileBusy();
    ASSERT_FALSE(lobby.timeLeft().isShown());
    jump(huntBirdState.info->event.left() - 1);
    advance(3);
    waitFor<SceneLayer>();
    EXPECT_FALSE(findOpen<HuntBirdLayer>());
    EXPECT_FALSE(activityWasReportedRunning(ACTIVITY_HUNTBIRD));
}

// The hunt's end, told by the server while the role is elsewhere, takes it from the daily events.
TEST_F(HuntBirdJourney, TheHuntsEndToldOnTheMapTakesItFromTheDailyEvents) {
    enterGame();
    ASSERT_TRUE(activityWasReportedRunning(ACTIVITY_HUNTBIRD));
    jump(2 * 60 * 60 + 1);
    advance(1);
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    waitFor<DailyLayer>();
    EXPECT_FALSE(shows(picture("UI/588.png")));
}

// The event's state answered only after the player has gone on to another scene opens no lobby there, and the hunt's
// later replies are no longer booked.
TEST_F(HuntBirdJourney, AStateAnsweredAfterThePlayerWentOnOpensNothing) {
    enterGame();
    answerAfterThePlayerWentOn<Packet_c2s_HuntBird_Query_Infos>(
        [] { HuntBirdLayer::loadHuntBird(); }, 21, [this] { enterArena(); },
        Packet_s2c_HuntBird_QueryInfos{.actLeftTime = 3600, .arrowCnt = 5});
    EXPECT_FALSE(shows(a<HuntBirdLayer>())) << "the daily menu is left behind with the city";
    EXPECT_TRUE(shows(a<ArenaLayer>()));
    EXPECT_FALSE(huntBirdState.entered);
}

// The hunt's end answered only after the wait gave up is told in the scene the player went on to, and not in the one
// he stayed in.
TEST_F(HuntBirdJourney, AnEndAnsweredLateIsToldOnlyWhereThePlayerWentOn) {
    enterGame();
    const Packet_s2c_HuntBird_QueryInfos over{.actLeftTime = 0};
    answerAfterThePlayerWentOn<Packet_c2s_HuntBird_Query_Infos>([] { HuntBirdLayer::loadHuntBird(); }, 21, [] {}, over);
    settle();
    EXPECT_FALSE(tipped("huntBirds.text.huntActivityEnd")) << "the player stayed in the city";

    answerAfterThePlayerWentOn<Packet_c2s_HuntBird_Query_Infos>([] { HuntBirdLayer::loadHuntBird(); }, 21,
                                                                [this] { enterArena(); }, over);
    settle();
    EXPECT_TRUE(tipped("huntBirds.text.huntActivityEnd"));
    EXPECT_FALSE(shows(a<HuntBirdLayer>()));
}

}  // namespace
}  // namespace ink::test
