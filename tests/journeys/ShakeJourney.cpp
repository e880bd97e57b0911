#include "game/screens/activity/ShakeBatchPanel.h"
#include "game/screens/activity/ShakeExchangePage.h"
#include "game/screens/activity/ShakeLayer.h"
#include "game/state/ActivityChoices.h"
#include "game/state/ActivityStatus.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/CrystalStore.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_suitStone.h"
#include "platform/engine/EditBox.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/SuitStones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class ShakeJourney : public Journey {
protected:
    void openShake() {
        tap(picture("UI/003.png"));
        tap(picture("UI/446_1.png"));
        waitFor<ShakeLayer>();
    }

    void startBatch(std::string_view count) {
        tap(picture("UI/456.png"));
        type(a<EditBox>(), count);
        tap("shake.label.startShake");
    }

    int shakesSent() { return server.count<Packet_c2s_ShakeReward_Start>(); }
    bool isIdle() { return waitFor(picture("UI/455.png")).findAncestor<Button>()->isEnabled(); }
};

TEST_BOTH_EDITIONS(ShakeJourney, RunsABatchOfThreeAndExchanges) {
    enterGameAsVeteran();
    const double gold = g_leadHero.golds;
    openShake();
    EXPECT_FALSE(shows(picture("Effect/1320081")));

    tap(picture("UI/456.png"));
    tap("+10");
    EXPECT_TRUE(shows(text("1000").in(a<ShakeBatchPanel>())));
    screenshot("activity/batch");
    type(a<EditBox>(), "3");
    tap("shake.label.startShake");
    EXPECT_EQ(shakesSent(), 1) << "the next waits for the reveal";
    EXPECT_TRUE(shows(picture("UI/458.png")));
    advance(10);
    EXPECT_EQ(shakesSent(), 3);
    EXPECT_EQ(g_leadHero.golds, gold - 3 * 50 + 10) << "ten were among the prizes";
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(shows(picture("Effect/1320081")));
    // The last shake brought gold, experience and a crystal of the first kind.
    for (const char* prize : {"Equipment/1180003.png", "Equipment/1180001.png", "Equipment/1180214.png"})
        EXPECT_TRUE(shows(picture(prize).in(a<ShakeLayer>()))) << prize;
    screenshot("activity/shake");

    tap(picture("UI/452.png"));
    // The exchange draws its gold as the ingot item; the shake page drew the gold it won with the currency's icon.
    EXPECT_TRUE(shows(picture("Equipment/400236.png").in(a<ShakeExchangePage>())));
    EXPECT_FALSE(shows(picture("Equipment/1180003.png").in(a<ShakeExchangePage>())));
    // Its crystals go by the name that the stones give them.
    tap(picture("Equipment/1180216.png").in(a<ShakeExchangePage>()));
    EXPECT_TRUE(shows(text(g_suitStone->crystals.at(1).name + " * 50")));
    tap(picture("UI/302.png").nth(0));
    EXPECT_EQ(server.last<Packet_c2s_ShakeReward_GetReward>().reward_id, 11);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows(picture("UI/ui_4_128.png")));
    // Everyone hears of a set exchanged, as of each word won.
    settle();
    EXPECT_EQ(g_chatMsg.back().msg.at(0).text, commonText("shake.board.ntf2", g_leadHero.rolename));
    advance(4);
    screenshot("activity/exchange");
}

TEST_F(ShakeJourney, ABatchNeverPaysForMoreThanWasChosen) {
    enterGameAsVeteran();
    openShake();
    const int crystals = g_crystal[1];
    ASSERT_TRUE(ownGang());
    startBatch("4");
    for (int turn = 0; turn < 3; ++turn) {
        tap("shake.label.exchange");
        tap("shake.label.shake");
    }
    advance(10);
    EXPECT_EQ(shakesSent(), 4);
    EXPECT_TRUE(isIdle());
    // The fourth brought contribution and crystals, which the client counts as the sandbox booked them.
    EXPECT_EQ(g_crystal[1], crystals + 5);
    EXPECT_EQ(g_crystal[1], server.player().state<sandbox::StoneHoard>().crystalsOf(1));
    EXPECT_EQ(ownGang()->iContris, server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->contris);

    // Stopping frees the buttons at once, and the shake on its way starts no other.
    server.holdReplies();
    startBatch("50");
    tap(picture("UI/458.png"));
    tap("common.label.yes");
    EXPECT_TRUE(isIdle());
    server.releaseReplies();
    advance(5);
    EXPECT_EQ(shakesSent(), 5);

    // A word that is won after closing is still collected.
    server.answerWith<Packet_c2s_ShakeReward_Start>(Packet_s2c_ShakeReward_Start{.reward = {.icon_id = 7}});
    server.holdReplies();
    startBatch("50");
    tapClose(a<ShakeLayer>());
    tap("common.label.yes");
    server.releaseReplies();
    advance(5);
    EXPECT_FALSE(findOpen<ShakeLayer>());
    EXPECT_EQ(shakesSent(), 6);
    EXPECT_TRUE(g_shake_infos->icon_status.has(7));

    // A single shake answered behind the exchange page frees the buttons at once: only a batch pauses there.
    openShake();
    server.holdReplies();
    tap(picture("UI/455.png"));
    tap("shake.label.exchange");
    server.releaseReplies();
    settle();
    tap("shake.label.shake");
    EXPECT_TRUE(isIdle());
}

// The stop question of a batch that ends by itself while it is asked goes with it: its yes would stop nothing. Asked on
// closing, the screen then closes, as closing does once no batch runs.
TEST_F(ShakeJourney, TheStopQuestionGoesWhenTheBatchEndsByItself) {
    enterGameAsVeteran();
    openShake();
    startBatch("2");
    tap(picture("UI/458.png"));
    tap("common.alert.notip");
    advance(10);
    EXPECT_EQ(shakesSent(), 2) << "no answer stopped it";
    EXPECT_FALSE(shows("shake.label.batching"));
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(g_bShakeStop.asks()) << "the box ticked counts only with a yes";

    startBatch("1");
    tapClose(a<ShakeLayer>());
    ASSERT_TRUE(shows("shake.label.batching"));
    advance(10);
    EXPECT_FALSE(shows("shake.label.batching"));
    EXPECT_FALSE(findOpen<ShakeLayer>());
}

// A shake answered once the player has closed the shake and opened it again: the word is booked, but the screen opened
// since reveals nothing and stays ready to shake.
TEST_F(ShakeJourney, AShakeAnsweredAfterItWasOpenedAgainRevealsNothingThere) {
    enterGameAsVeteran();
    openShake();
    using Kind = IconGridReward::Kind;
    Packet_s2c_ShakeReward_Start late{.result = ShakeOutcome::Granted, .reward = {.icon_id = 7}};
    late.reward.rewards.fill({Kind::Gold, 10});
    answerAfterThePlayerWentOn<Packet_c2s_ShakeReward_Start>([&] { tap(picture("UI/455.png")); }, REPLY_TIMEOUT + 1,
                                                             [&] {
                                                                 tapClose(a<ShakeLayer>());
                                                                 waitUntilGone(a<ShakeLayer>());
                                                                 openShake();
                                                             },
                                                             late);
    advance(4);
    EXPECT_TRUE(g_shake_infos->icon_status.has(7));
    EXPECT_FALSE(shows(picture("Equipment/1180003.png").in(a<ShakeLayer>())));
    EXPECT_TRUE(isIdle());

    // A claim likewise: the reward is booked, and the exchange opened since tells nothing of it.
    g_shake_infos->icon_status.add(2);
    answerAfterThePlayerWentOn<Packet_c2s_ShakeReward_GetReward>(
        [&] {
            tap("shake.label.exchange");
            tap(picture("UI/302.png").nth(0));
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<ShakeLayer>());
            waitUntilGone(a<ShakeLayer>());
            openShake();
            tap("shake.label.exchange");
        },
        Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    EXPECT_TRUE(g_shake_icon.front().isClaimed());
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
    EXPECT_TRUE(shows(picture("UI/ui_4_128.png").in(a<ShakeExchangePage>()))) << "its stamp";

    // And one answered after the wait ran out on the exchange the player stayed on: booked there, told no more.
    for (int word = 1; word <= EXCHANGED_WORDS; ++word) g_shake_infos->icon_status.add(word);
    tap("shake.label.shake");
    tap("shake.label.exchange");
    answerAfterThePlayerWentOn<Packet_c2s_ShakeReward_GetReward>(
        [&] { tap(picture("UI/302.png").in(a<ShakeExchangePage>()).nth(0)); }, REPLY_TIMEOUT + 1, [] {},
        Packet_s2c_ShakeReward_GetReward{ShakeOutcome::Granted});
    EXPECT_EQ(std::ranges::count_if(g_shake_icon, &IconReward::isClaimed), 2);
    EXPECT_FALSE(tipped("common.label.getSuccessed"));
}

// The player gives up waiting for the shake and asks again: the answer to the query that he gave up opens nothing, that
// to his new one opens the shake, and one more, to no query, leaves the shake as he has it.
TEST_F(ShakeJourney, OpensOnlyOnTheAnswerToTheQueryThatStillWaits) {
    enterGameAsVeteran();
    const Packet_s2c_ShakeReward_Infos infos{{.icon_id = {9001}, .left_time = 60}};
    const auto askForTheShake = [this] {
        tap(picture("UI/003.png"));
        tap(picture("UI/446_1.png"));
    };
    answerAfterThePlayerWentOn<Packet_c2s_ShakeReward_QueryInfo>(askForTheShake, REPLY_TIMEOUT + 1, askForTheShake,
                                                                 infos);
    EXPECT_FALSE(findOpen<ShakeLayer>()) << "the answer to the query given up";
    push(infos);
    waitFor<ShakeLayer>();
    tap("shake.label.exchange");
    push(infos);
    EXPECT_TRUE(shows(a<ShakeExchangePage>())) << "not replaced by a shake opened anew";
}

// The shake page built again while a single shake is on its way offers the stop button in place of the batch button,
// until that shake has been revealed.
TEST_BOTH_EDITIONS(ShakeJourney, APageBuiltWhileASingleShakeIsOnItsWayOffersTheStop) {
    enterGameAsVeteran();
    openShake();
    server.holdReplies();
    tap(picture("UI/455.png"));
    EXPECT_FALSE(isIdle());
    EXPECT_TRUE(shows(picture("UI/456.png"))) << "the page that sent it keeps the batch button, closed";
    EXPECT_FALSE(shows(picture("UI/458.png")));

    tap(picture("UI/452.png"));
    tap("shake.label.shake");
    EXPECT_FALSE(isIdle());
    EXPECT_FALSE(shows(picture("UI/456.png")));
    EXPECT_TRUE(shows(picture("UI/458.png")));
    screenshot("activity/shake-sending");

    server.releaseReplies();
    advance(10);
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(shows(picture("UI/456.png")));
    EXPECT_FALSE(shows(picture("UI/458.png")));
    EXPECT_EQ(shakesSent(), 1);
}

TEST_F(ShakeJourney, TheBatchCountStaysWithinOneAndTheMostAndPricesEachShake) {
    enterGameAsVeteran();
    openShake();
    tap(picture("UI/456.png"));
    const auto count = [this] { return waitFor<EditBox>().text(); };
    // A key at a time, as a player types, after emptying the field.
    const auto keyIn = [&](std::string_view keys) {
        tap(a<EditBox>());
        director().pressKey(Key::End);
        for (std::size_t left = count().size(); left > 0; --left) director().pressKey(Key::Backspace);
        settle();
        EXPECT_EQ(count(), "0") << "emptied while typing";
        for (const char key : keys) director().typeText(std::string(1, key));
        director().clearTextFocus();
        settle();
    };
    EXPECT_EQ(count(), "10");
    EXPECT_TRUE(shows(text("500").in(a<ShakeBatchPanel>())));

    keyIn("");
    EXPECT_EQ(count(), "1") << "the entry ends on one";
    EXPECT_TRUE(shows(text("50").in(a<ShakeBatchPanel>())));
    keyIn("5000");
    EXPECT_EQ(count(), "500") << "a fourth digit is not taken";
    EXPECT_TRUE(shows(text("25000").in(a<ShakeBatchPanel>())));
    keyIn("5");
    tap("-10");
    EXPECT_EQ(count(), "1");
    keyIn("995");
    tap("+10");
    EXPECT_EQ(count(), "999");
    EXPECT_TRUE(shows(text("49950").in(a<ShakeBatchPanel>())));
}

TEST_F(ShakeJourney, RefusalsLeaveItUsableAndItClosesWhenItsTimeIsUp) {
    server.answerWith<Packet_c2s_ShakeReward_QueryInfo>(
        Packet_s2c_ShakeReward_Infos{{.icon_id = {9001}, .exchange_icon = "../../secret", .left_time = 60}});
    server.playerKind = sandbox::RoleKind::Veteran;
    auto& bag = server.player().state<sandbox::Inventory>();
    ASSERT_TRUE(bag.consumeModel(SHAKE_CARD, bag.countOf(SHAKE_CARD) - 1));
    enterGame();
    openShake();
    EXPECT_EQ(g_shake_infos->exchange_icon, "");
    tap(picture("UI/455.png"));
    waitFor(containing(commonText("shake.label.costGold")));
    waitUntil([this] { return isIdle(); });

    server.player().state<sandbox::RoleRecord>().golds = 0;
    startBatch("5");
    EXPECT_TRUE(tipped("shake.label.shakeFailed"));
    EXPECT_TRUE(isIdle());

    g_leadHero.golds = 49;
    tap(picture("UI/455.png"));
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "50 vàng" : "50元宝")));
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    tap(picture("UI/456.png"));
    tap("common.label.max");
    EXPECT_EQ(waitFor<EditBox>().text(), "1");
    tap("shake.label.startShake");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));

    jump(60);
    waitUntilGone(a<ShakeBatchPanel>());
    EXPECT_EQ(shakesSent(), 2) << "the last card, and the refused one";
    EXPECT_FALSE(activityIsRunning(ACTIVITY_SHAKEREWARD));
}

}  // namespace
}  // namespace ink::test
