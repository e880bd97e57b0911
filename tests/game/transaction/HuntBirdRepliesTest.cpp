#include <algorithm>
#include <numeric>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/state/ChatBus.h"
#include "game/state/HuntBirdStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Scene.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using HuntBirdReplies = StateTest;

Packet_s2c_HuntBird_QueryInfos running(std::int32_t seconds = 100) {
    return {.actLeftTime = seconds,
            .hunt_Lvl = 1,
            .stone1Num = 50,
            .stone2Num = 5,
            .birdGroupNum = 2,
            .arrowCnt = 10,
            .birds = {{1, 11}, {2, 12}, {1, 13}},
            .items = {{400241, 3}, {400220, 1}}};
}

void enterWith(const Packet_s2c_HuntBird_QueryInfos& reply) {
    ASSERT_TRUE(enterHuntBird());
    s2c_dispatch_all.deliver(reply);
}

/// The server's word on a hit that the field told it of.
void answerHit(const Packet_s2c_HuntBird_Kill& reply) {
    reportHuntHit(1, reply.birdId);
    s2c_dispatch_all.deliver(reply);
}

// Nothing is booked before an entry or after leaving; an entry into a hunt that is over shows the red tip only.
TEST_F(HuntBirdReplies, RepliesCountOnlyWhileTheHuntIsEntered) {
    s2c_dispatch_all.deliver(running());
    EXPECT_FALSE(huntBirdState.info) << "nobody asked";

    enterWith(running(0));
    EXPECT_FALSE(huntBirdState.info);
    EXPECT_TRUE(tipped("huntBirds.text.huntActivityEnd"));

    enterWith(running(1));
    ASSERT_TRUE(huntBirdState.info);
    leaveHuntBird();
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}}});
    EXPECT_EQ(huntBirdState.info->leftBirdCnt, 3) << "left";
}

// A flock of n birds fills the slots 1 to n, each once, whatever order is drawn.
TEST_F(HuntBirdReplies, AFlockFillsEverySlotOnce) {
    std::mt19937 random(7);
    for (const int count : {0, 1, 2, 8, 12}) {
        std::vector<int> order = getRandDiffrentNums(count, random);
        std::ranges::sort(order);
        std::vector<int> every(static_cast<std::size_t>(count));
        std::iota(every.begin(), every.end(), 1);
        EXPECT_EQ(order, every) << count;
    }
    enterWith(running());
    auto birds = huntBirdState.info->leftBirdTable;
    std::ranges::sort(birds, {}, &HuntBirdEntry::bird_id);
    EXPECT_EQ(birds, (std::vector<HuntBirdEntry>{{1, 11}, {2, 12}, {1, 13}}));
    EXPECT_EQ(huntBirdState.info->birdDeadedTabel, std::vector<bool>(3, false));
}

// A new flock, called or come by itself, is told in the chat with no field open to show it.
TEST_F(HuntBirdReplies, ANewFlockIsToldInTheChatWithoutTheField) {
    const auto told = [] {
        return std::ranges::count_if(g_chatMsg, [](const ChatMessage& line) {
            return line.msg.size() == 1 && line.msg.front().text == commonText("HUNT_BIRD_30");
        });
    };
    enterWith(running());
    const auto before = told();
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 21}}});
    EXPECT_EQ(told(), before + 1);
    ASSERT_TRUE(callHuntFlock());
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshBirds{.birds = {{1, 31}}});
    EXPECT_EQ(told(), before + 2);
    EXPECT_EQ(huntBirdState.info->leftBirdCnt, 1);
}

// A kill marks the bird's slot and counts the score of its type; stones come with any hit.
TEST_F(HuntBirdReplies, AKillCountsTheBirdTypesScore) {
    enterWith(running());
    const HuntBirdInfo& info = *huntBirdState.info;
    // A kill that answers no hit grants nothing; a refusal answers its hit, so the next kill still counts.
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_Kill{.birdId = 12, .isDead = 1, .stone1 = 2});
    EXPECT_EQ(info.leftBirdCnt, 3);
    EXPECT_EQ(info.stone1Num, 50);
    reportHuntHit(1, 11);
    reportHuntHit(1, 12);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_Kill{.result = HuntBirdResult{1}});
    s2c_dispatch_all.deliver(
        Packet_s2c_HuntBird_Kill{.birdId = 12, .isDead = 1, .stone1 = 2, .stone2 = 1, .score = 999});
    EXPECT_EQ(info.leftBirdCnt, 2);
    EXPECT_EQ(info.hunt_score, g_huntBird->findBird(2)->score);
    EXPECT_EQ(info.stone1Num, 52);
    EXPECT_EQ(std::ranges::count(info.birdDeadedTabel, true), 1);
    // The same bird again, or one that is not in the flock, kills nothing more.
    answerHit({.birdId = 12, .isDead = 1});
    answerHit({.birdId = 99, .isDead = 1});
    EXPECT_EQ(info.leftBirdCnt, 2);
}

// The stock falls only when the server takes the exchange, by what was sent; a refusal changes nothing.
TEST_F(HuntBirdReplies, TheExchangeLowersTheStockOnlyOnSuccess) {
    enterWith(running());
    ASSERT_TRUE(exchangeHuntGoods(400241, 2));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.result = static_cast<HuntBirdResult>(3)});
    EXPECT_EQ(huntBirdState.info->itemTable.front().leftCnt, 3);
    EXPECT_EQ(huntBirdState.info->stone1Num, 50);
    EXPECT_TRUE(g_chatMsg.empty()) << "a refusal tells of nothing got";

    ASSERT_TRUE(exchangeHuntGoods(400241, 2));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 10, .stone2Cnt = 5});
    EXPECT_EQ(huntBirdState.info->itemTable.front().leftCnt, 1);
    EXPECT_EQ(huntBirdState.info->stone1Num, 10);
    EXPECT_FALSE(tipped("recurite.exchange.success")) << "no shop asked, and none tells of it";
    ASSERT_EQ(g_chatMsg.size(), 1U);
    EXPECT_NE(g_chatMsg.back().message.find("*2"), std::string::npos) << g_chatMsg.back().message;
}

// A shot counts its arrow off at once and none goes without one; a purchase's reply brings the new total and names
// what was asked for.
TEST_F(HuntBirdReplies, ArrowsAreCountedOffAtEachShotAndSetByAPurchase) {
    Packet_s2c_HuntBird_QueryInfos reply = running();
    reply.arrowCnt = 1;
    enterWith(reply);
    EXPECT_TRUE(shootHuntArrow(2));
    EXPECT_FALSE(shootHuntArrow(2)) << "the quiver is empty";
    EXPECT_EQ(huntBirdState.info->arrowCnt, 0);

    ASSERT_TRUE(buyArrows(3));
    EXPECT_FALSE(buyArrows(3)) << "one purchase at a time";
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.result = static_cast<HuntBirdResult>(1), .count = 40});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 0);
    EXPECT_TRUE(tipped("HUNT_BIRD_25"));
    ASSERT_TRUE(buyArrows(3));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 3});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 3);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", formatWhole(3 * g_huntBird->price), 3)));
}

// Arrows or a kill-all answered once the player gave up waiting for them are booked without a tip over the field that
// stayed, and told once that field has closed; the kill-all's line goes to the chat either way.
TEST_F(HuntBirdReplies, AnswersAfterTheWaitGaveUpAreToldOnlyOnceTheFieldHasClosed) {
    constexpr double WAIT = 20;
    enterWith(running(1000));
    Handle<Node> field = runningScene().add<Node>();
    tips.clear();
    ASSERT_TRUE(buyArrows(3, WAIT, Asker(*field)));
    advance(REPLY_TIMEOUT + 1);
    EXPECT_FALSE(buyArrows(3, WAIT)) << "still waited for";
    advance(WAIT - REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 13});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 13);
    ASSERT_TRUE(buyArrows(3, WAIT, Asker(*field)));
    advance(WAIT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.result = static_cast<HuntBirdResult>(1), .count = 40});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 13);

    ASSERT_TRUE(killAllHuntBirds(WAIT, Asker(*field)));
    advance(WAIT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_KillAll{.score = 1, .stone1Cnt = 4, .stone2Cnt = 1});
    EXPECT_EQ(huntBirdState.info->stone1Num, 54);
    EXPECT_EQ(g_chatMsg.size(), 1U);
    settle();
    EXPECT_THAT(tips, testing::IsEmpty());

    // The field closes while each answer is still on its way.
    ASSERT_TRUE(buyArrows(2, WAIT, Asker(*field)));
    ASSERT_TRUE(killAllHuntBirds(WAIT, Asker(*field)));
    field->removeFromParent();
    advance(WAIT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 15});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 15);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", formatWhole(2 * g_huntBird->price), 2)));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_KillAll{.score = 1, .stone1Cnt = 4, .stone2Cnt = 1});
    EXPECT_EQ(g_chatMsg.size(), 2U);
    settle();
    EXPECT_THAT(tips, testing::SizeIs(1)) << "the kill-all's tip";
    ASSERT_TRUE(buyArrows(2, WAIT));
    advance(WAIT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.result = static_cast<HuntBirdResult>(1), .count = 40});
    settle();
    EXPECT_TRUE(tipped("HUNT_BIRD_25")) << "a refusal too";
}

// A request sent again after its time-out is answered twice: each answer is booked by its own request, and an answer
// to no request books nothing.
TEST_F(HuntBirdReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    enterWith(running());
    ASSERT_TRUE(exchangeHuntGoods(400241, 2));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(exchangeHuntGoods(400220, 1));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 30, .stone2Cnt = 4});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 20, .stone2Cnt = 3});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 1, .stone2Cnt = 1});
    const HuntBirdInfo& info = *huntBirdState.info;
    EXPECT_EQ(info.itemTable, (std::vector<HuntBirdStock>{{400241, 1}, {400220, 0}}));
    EXPECT_EQ(info.stone1Num, 20) << "the third answer asked for nothing";

    ASSERT_TRUE(buyArrows(3));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyArrows(5));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 13});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 18});
    EXPECT_EQ(info.arrowCnt, 18);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", formatWhole(5 * g_huntBird->price), 5)));

    ASSERT_TRUE(killAllHuntBirds());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(killAllHuntBirds());
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_KillAll{.score = 1, .stone1Cnt = 4, .stone2Cnt = 1});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_KillAll{.score = 1, .stone1Cnt = 4, .stone2Cnt = 1});
    EXPECT_EQ(info.stone1Num, 28);
    EXPECT_EQ(info.hunt_score, 2);
}

// A purchase or an exchange sent again after the last one's time-out is answered as well: each answer tells what its
// own request bought, and the stock falls for each.
TEST_F(HuntBirdReplies, PurchasesAndExchangesSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    enterWith(running());
    ASSERT_TRUE(buyArrows(3));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyArrows(5));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 13});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyArrow{.count = 18});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 18);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", formatWhole(3 * g_huntBird->price), 3)));
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_26", formatWhole(5 * g_huntBird->price), 5)));

    ASSERT_TRUE(exchangeHuntGoods(400241, 2));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(exchangeHuntGoods(400220, 1));
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 30, .stone2Cnt = 5});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 30, .stone2Cnt = 2});
    EXPECT_EQ(huntBirdState.info->itemTable[0].leftCnt, 1);
    EXPECT_EQ(huntBirdState.info->itemTable[1].leftCnt, 0);
    EXPECT_EQ(huntBirdState.info->stone2Num, 2);
    EXPECT_EQ(g_chatMsg.size(), 2U);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 0, .stone2Cnt = 0});
    EXPECT_EQ(huntBirdState.info->stone1Num, 30) << "a third answer answers nothing sent";
}

// The flock's cooldown has its own time of receipt: it leaves the event's time left as it was.
TEST_F(HuntBirdReplies, TheFlockCooldownLeavesTheEventsTimeAlone) {
    enterWith(running(100));
    advance(30);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 50});
    const HuntBirdInfo& info = *huntBirdState.info;
    EXPECT_EQ(info.leftBirdCnt, 0);
    EXPECT_EQ(info.birdRefresh.left(), 50);
    EXPECT_EQ(info.birdRefreshCD, 50);
    EXPECT_EQ(info.event.left(), 70);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}, {1, 2}}});
    EXPECT_EQ(info.leftBirdCnt, 2);
    EXPECT_EQ(info.birdGroupNum, 1);
    EXPECT_FALSE(info.birdRefresh.isRunning());
    EXPECT_EQ(info.birdRefreshCD, 0);

    // A flock's end with no cooldown of its own counts the last one down afresh while flocks are left; the server gave
    // no wait of its own.
    advance(5);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = -1});
    EXPECT_EQ(info.birdRefresh.left(), 50);
    EXPECT_EQ(info.birdRefreshCD, 0);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshNotify{.birds = {{1, 1}}});
    EXPECT_EQ(info.birdGroupNum, 0);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = -1});
    EXPECT_FALSE(info.birdRefresh.isRunning()) << "no flock is left to wait for";
}

// The kill-all tells what the flock's birds brought, counting those it still had; a refused call keeps the flock.
TEST_F(HuntBirdReplies, TheKillAllTellsItsGainsAndARefusedCallKeepsTheFlock) {
    enterWith(running());
    ASSERT_TRUE(killAllHuntBirds());
    s2c_dispatch_all.deliver(
        Packet_s2c_HuntBird_KillAll{.score = 30, .stone1Cnt = 4, .stone2Cnt = 1, .items = {{400241, 2}}});
    EXPECT_EQ(huntBirdState.info->stone1Num, 54);
    EXPECT_EQ(huntBirdState.info->hunt_score, 30);
    ASSERT_EQ(g_chatMsg.size(), 1U);
    const std::string& line = g_chatMsg.back().message;
    EXPECT_NE(line.find(commonText("HUNT_BIRD_33", 3)), std::string::npos) << line;
    EXPECT_NE(line.find(commonText("HUNT_BIRD_10") + "*4"), std::string::npos) << line;
    EXPECT_NE(line.find("*2"), std::string::npos) << "the item " << line;
    EXPECT_NE(line.find(commonText("item.text.prop") + ":"), std::string::npos) << "the narrow colon " << line;

    ASSERT_TRUE(callHuntFlock());
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshBirds{.result = 1});
    EXPECT_EQ(huntBirdState.info->leftBirdCnt, 3);
    EXPECT_EQ(huntBirdState.info->leftBirdTable.size(), 3U);
}

}  // namespace
}  // namespace ink::test
