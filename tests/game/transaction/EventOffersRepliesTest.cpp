#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_event_offers.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/state/EventOffers.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/tables/xml_discount.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using EventOffersReplies = StateTest;

template <typename Message>
void receive(const Message& message) {
    s2c_dispatch_all.deliver(message);
}

void pend(int eventId, int key) {
    ASSERT_TRUE(g_eventClaim.begin({.eventId = eventId, .key = key}));
}

TEST(EventOffers, ASuppressTallyCountsTheGiftsReachedAndHoldsTheBarToFull) {
    struct Case {
        std::vector<int> states;
        int claimable, claimed;
        double share;
    };
    for (const Case& at : {Case{{2, 2, 2, 2, 2}, 0, 5, 1.0}, Case{{1, 0, 0, 0, 0}, 1, 0, 0.2},
                           Case{{2, 2, 2}, 0, 3, 1.0}, Case{{}, 0, 0, 0.0}, Case{{3, 0}, 0, 0, 0.5}}) {
        WeaponSuppressState weapon{.weapon_id = 1};
        for (std::size_t gift = 0; gift < at.states.size(); ++gift) {
            weapon.gifts.push_back({static_cast<std::int32_t>(gift + 1), at.states[gift]});
        }
        const SuppressTally tally = tallyOf(weapon);
        SCOPED_TRACE(testing::PrintToString(at.states));
        EXPECT_EQ(tally.claimable, at.claimable);
        EXPECT_EQ(tally.claimed, at.claimed);
        EXPECT_DOUBLE_EQ(tally.barShare(), at.share);
    }
    const WeaponSuppressState weapon{.gifts = {{4, 1}, {4, 2}}};
    EXPECT_EQ(giftStateOf(weapon, 4), 1) << "the first gift of that id";
    EXPECT_EQ(giftStateOf(weapon, 9), 0) << "a reward without a gift is not reached";
}

// A purchase books the sold count of its model, whether or not the window is open; every answer to a purchase that was
// asked for sets the gold, and one that was not changes nothing.
TEST_F(EventOffersReplies, APurchaseBooksItsSoldCountAndTheGoldWhateverTheResult) {
    g_eventsWindow.states.rebateSellNumPack.emplace();
    const DiscountGood limitOfTen{.item = 400220, .sellNum = 10};
    EXPECT_EQ(rebateRemaining(limitOfTen), 10);

    receive(Packet_s2c_Rebate_Get_Gift{RebateResult::Bought, 400220, 12, 999});
    EXPECT_NE(g_leadHero.golds, 999) << "unasked";

    pend(DISCOUNT_CONSUMPTION, 400220);
    receive(Packet_s2c_Rebate_Get_Gift{RebateResult::Bought, 400220, 12, 70});
    EXPECT_EQ(g_leadHero.golds, 70);
    ASSERT_EQ(g_eventsWindow.states.rebateSellNumPack->infos.size(), 1U);
    EXPECT_EQ(rebateRemaining(limitOfTen), -2);

    pend(DISCOUNT_CONSUMPTION, 400220);
    receive(Packet_s2c_Rebate_Get_Gift{static_cast<RebateResult>(3), 400220, 13, 55});
    EXPECT_EQ(g_leadHero.golds, 55) << "a refusal still brings the gold";
    EXPECT_EQ(tips.back(), commonText("SEARCH_REWARD_RESULT_3"));
    EXPECT_EQ(rebateRemaining(limitOfTen), -2);
    pend(DISCOUNT_CONSUMPTION, 400220);
    receive(Packet_s2c_Rebate_Get_Gift{static_cast<RebateResult>(9), 400220, 13, 55});
    EXPECT_EQ(tips.back(), commonText("LOGIN_5"));

    // Once the wait gave up, a refusal still brings the gold; it tips nothing over the window that bought, which the
    // player stayed on, and is told once that window has closed.
    Clock::drive(1000);
    ASSERT_TRUE(g_eventClaim.begin({.eventId = DISCOUNT_CONSUMPTION, .key = 400220, .asker = Asker(runningScene())}));
    Clock::advance(EVENTS_PATIENCE + 1);
    const std::size_t told = tips.size();
    receive(Packet_s2c_Rebate_Get_Gift{static_cast<RebateResult>(1), 400220, 13, 44});
    EXPECT_EQ(g_leadHero.golds, 44);
    EXPECT_EQ(tips.size(), told);

    pend(DISCOUNT_CONSUMPTION, 400220);
    Clock::advance(EVENTS_PATIENCE + 1);
    receive(Packet_s2c_Rebate_Get_Gift{static_cast<RebateResult>(1), 400220, 13, 33});
    EXPECT_EQ(g_leadHero.golds, 33);
    ASSERT_EQ(tips.size(), told + 1);
    EXPECT_EQ(tips.back(), commonText("SEARCH_REWARD_RESULT_1"));
    Clock::release();
}

// The events' claims wait in one queue: a claim of one event that was never answered does not keep the answer to a
// later purchase from its gold and its sold count, and a late answer to the first still finds its own claim.
TEST_F(EventOffersReplies, AnUnansweredClaimOfAnotherEventLetsAPurchaseBeBooked) {
    g_eventsWindow.states.rebateSellNumPack.emplace();
    g_eventsWindow.states.exchangeRehargePack = {{.infos = {{5, 1}}}};
    Clock::drive(1000);
    pend(CHANGE_ACTIVITY, 5);
    Clock::advance(EVENTS_PATIENCE + 1);
    pend(DISCOUNT_CONSUMPTION, 400220);
    receive(Packet_s2c_Rebate_Get_Gift{RebateResult::Bought, 400220, 3, 70});
    EXPECT_EQ(g_leadHero.golds, 70);
    EXPECT_EQ(rebateRemaining({.item = 400220, .sellNum = 10}), 7);

    receive(Packet_s2c_ExChangeActivity_Get_Gift{ExchangeResult::Exchanged, 5});
    EXPECT_EQ(g_eventsWindow.states.exchangeRehargePack->infos[0].gift_state, 2);
    EXPECT_EQ(g_eventClaim.peek(), nullptr);
    Clock::release();
}

TEST_F(EventOffersReplies, AClaimTakesTheGiftsGrantedAndPutsOutTheEventsGlow) {
    g_eventsWindow.allCheckStatusPack = {{.activity_id = GODWEAPONSUPPRESS_ID, .state = 1}};
    g_eventsWindow.states.godWeaponSuppressPeack = {{{.weapon_id = 7, .gifts = {{1, 2}, {2, 1}, {3, 1}, {4, 0}}}}};
    updateBtnAction(BTN_ACTIVITY, true);

    pend(GODWEAPONSUPPRESS_ID, 7);
    receive(Packet_s2c_GodWeaponSuppress_Get_Gift{static_cast<SuppressClaimResult>(1)});
    EXPECT_EQ(suppressStateOf(7)->gifts[1].gift_state, 1) << "a refusal changes nothing";
    EXPECT_THAT(tips, testing::IsEmpty());

    pend(GODWEAPONSUPPRESS_ID, 7);
    receive(Packet_s2c_GodWeaponSuppress_Get_Gift{SuppressClaimResult::Claimed, 7, {2, 3}});
    std::vector<int> states;
    for (const GiftState& gift : suppressStateOf(7)->gifts) states.push_back(gift.gift_state);
    EXPECT_THAT(states, testing::ElementsAre(2, 2, 2, 0));
    EXPECT_EQ(statusEntryOf(GODWEAPONSUPPRESS_ID)->state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVITY));
}

// The status list that the dot is judged by goes with the window: judged without it, the dot would go out while
// another event still has something to claim.
TEST_F(EventOffersReplies, AClaimAnsweredAfterTheWindowClosedLeavesTheEventsButtonsDot) {
    g_eventsWindow.allCheckStatusPack = {{.activity_id = DAY_CONSUMPTION_ACTIVITY, .state = 1},
                                         {.activity_id = GODWEAPONSUPPRESS_ID, .state = 1}};
    g_eventsWindow.states.godWeaponSuppressPeack = {{{.weapon_id = 7, .gifts = {{1, 1}}}}};
    updateEventsButton();
    ASSERT_TRUE(isButtonMarked(BTN_ACTIVITY));
    pend(GODWEAPONSUPPRESS_ID, 7);

    closeEventsWindow();
    receive(Packet_s2c_GodWeaponSuppress_Get_Gift{SuppressClaimResult::Claimed, 7, {1}});
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY)) << "the daily consumption still has a tier to claim";
    EXPECT_FALSE(g_eventsWindow.allCheckStatusPack);
}

}  // namespace
}  // namespace ink::test
