/*
 * Exercises the global stores straight through their free functions, with no server. It covers
 * three resets of different reach, the two kinds of pending request that pair replies with what
 * was asked, the marks that buttons hand up to their groups, and the order of hero lists. The
 * stores are shared by the whole process and there is no fixture here to clean them, so a test
 * puts back the marks, clock or role data that it leaves changed. The request tests drive the
 * clock by hand and must release it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/state/ArenaChoices.h"
#include "game/state/EstateStore.h"
#include "game/state/HeroStore.h"
#include "game/state/MapSettings.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ServerState.h"
#include "game/state/TravelChoices.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// Values are moved off their defaults first, so that a reset shows. The share data goes back
// without touching the hero, the user data clears the hero but keeps the server time and the
// travel answer, and the run data clears those two as well.
TEST(Stores, EachResetsByItsOwnLifetime) {
    g_leadHero.level = 9;
    g_healthyProtectValue = 10;
    g_buyArenaTimesTip.setAsks(false);
    g_bTravelDig.setAsks(false);
    g_server_time = ServerTimeSample{};
    rememberedEstateRoom = EstateRoom{4, 2};

    initAllShareData();
    EXPECT_EQ(g_healthyProtectValue, 80);
    EXPECT_TRUE(g_buyArenaTimesTip.asks());
    EXPECT_EQ(g_leadHero.level, 9);

    initAllUserData();
    EXPECT_EQ(g_leadHero.level, 0);
    EXPECT_FALSE(g_bTravelDig.asks());
    EXPECT_TRUE(g_server_time);
    EXPECT_TRUE(rememberedEstateRoom) << "the estate's room outlasts a reconnection, which loads the role again";

    initAllRunData();
    EXPECT_TRUE(g_bTravelDig.asks());
    EXPECT_FALSE(g_server_time);
}

TEST(Stores, APendingRequestBlocksTheNextUntilItsReplyOrTimeOut) {
    Clock::drive(0);
    PendingRequest<int> pending;
    EXPECT_TRUE(pending.begin(1));
    EXPECT_FALSE(pending.begin(2));
    EXPECT_EQ(pending.take(), 1);
    EXPECT_EQ(pending.take(), std::nullopt);

    EXPECT_TRUE(pending.begin(3));
    // Request 3 is never answered. Ten seconds later it no longer blocks, so 4 takes its place.
    // Sixty more seconds pass and 4 can still be taken: a time-out lets the next request in but
    // does not discard the one waiting.
    Clock::advance(10);
    EXPECT_TRUE(pending.begin(4));
    Clock::advance(60);
    EXPECT_EQ(pending.take(), 4);
    Clock::release();
}

// A request sent again after a time-out keeps the one before it: the answers take them oldest first, an answer with
// none left takes nothing, and requests that are never answered are dropped oldest first beyond four.
TEST(Stores, APendingRequestQueueKeepsTheUnansweredOldestFirst) {
    Clock::drive(0);
    PendingRequestQueue<int> pending;
    EXPECT_EQ(pending.take(), std::nullopt) << "nothing was asked";
    EXPECT_EQ(pending.peek(), nullptr);

    EXPECT_TRUE(pending.begin(1));
    EXPECT_FALSE(pending.begin(2)) << "one waits at a time";
    Clock::advance(REPLY_TIMEOUT);
    EXPECT_TRUE(pending.begin(2));
    ASSERT_NE(pending.peek(), nullptr);
    EXPECT_EQ(*pending.peek(), 1);
    EXPECT_EQ(pending.take(), 1);
    EXPECT_EQ(pending.take(), 2);
    EXPECT_EQ(pending.take(), std::nullopt);

    // Each round waits out the time-out, or the next begin() would be refused. Six are sent and
    // four are kept, so 1 and 2 are dropped and 3 to 6 remain.
    for (int sent = 1; sent <= 6; ++sent) {
        ASSERT_TRUE(pending.begin(sent));
        Clock::advance(REPLY_TIMEOUT);
    }
    std::vector<int> answered;
    while (const std::optional<int> oldest = pending.take()) answered.push_back(*oldest);
    EXPECT_THAT(answered, ElementsAre(3, 4, 5, 6));

    // A request that may not be refused queues behind the one that waits, and its wait runs from its own sending.
    EXPECT_TRUE(pending.begin(1));
    Clock::advance(REPLY_TIMEOUT / 2);
    pending.queue(2);
    // The two halves add up to the first request's time-out, but the second has waited only half
    // of its own, so the queue still counts as waiting.
    Clock::advance(REPLY_TIMEOUT / 2);
    EXPECT_TRUE(pending.isWaiting());
    EXPECT_EQ(pending.take(), 1);
    EXPECT_EQ(pending.take(), 2);
    Clock::release();
}

TEST(Stores, AGroupIsMarkedWhileAnyOfItsButtonsIs) {
    updateBtnAction(BTN_ACTIVENESS, true);
    updateBtnAction(BTN_ARENA, true);
    // Clearing one button must not clear the group while BTN_ACTIVENESS is still marked.
    updateBtnAction(BTN_ARENA, false);
    EXPECT_TRUE(isGroupMarked(ButtonGroup::Daily));
    EXPECT_FALSE(isGroupMarked(ButtonGroup::Welfare));
    updateBtnAction(BTN_ACTIVENESS, false);
    EXPECT_FALSE(isGroupMarked(ButtonGroup::Daily));

    updateBtnAction(BTN_FIRSTRECHARGE, true);
    EXPECT_TRUE(isGroupMarked(ButtonGroup::Welfare));
    EXPECT_FALSE(isGroupMarked(ButtonGroup::Daily));
    updateBtnAction(BTN_FIRSTRECHARGE, false);
}

TEST(Stores, ScreenTagsAreFoundByName) {
    EXPECT_EQ(findScreenTag("SCENE_LAYER_TAG"), 3001);
    EXPECT_EQ(findScreenTag("NO_SUCH_TAG"), std::nullopt);
}

TEST(Stores, HeroesAreListedFormationFirstWithTheCompanionSecond) {
    // Hero 3 precedes hero 1 by level, 40 against 30, although its pos is higher. Hero 2 follows
    // at level 50 because it has no place in the formation, and hero 4 is left out as not
    // recruited.
    allHeros = {{.id = 1, .level = 30, .pos = 0, .recruited = true},
                {.id = 2, .level = 50, .recruited = true},
                {.id = BEAUTY_HERO_ID, .pos = 2, .recruited = true},
                {.id = 3, .level = 40, .pos = 1, .recruited = true},
                {.id = 4, .level = 60}};
    EXPECT_THAT(sortRecuritedHeroes(true), ElementsAre(3, 1, 2));
    g_leadHero.beauty.emplace();
    EXPECT_THAT(sortRecuritedHeroes(), ElementsAre(3, 1, 2));
    EXPECT_THAT(sortRecuritedHeroes(true), ElementsAre(3, BEAUTY_HERO_ID, 1, 2));

    EXPECT_THAT(sortTargetHero(), ElementsAre());
    g_otherHeroInfo = OtherPlayerHeroes{.beauty = BeautyRecord{}};
    EXPECT_THAT(sortTargetHero(), ElementsAre(BEAUTY_HERO_ID));

    // Another player's heroes: the fighters by level, the companion second, then the rest, a companion who stands
    // outside the formation among them unless she has her own place.
    const auto hero = [](int id, int level, int pos) {
        return OtherPlayerHero{.hero_id = id, .lvl = level, .pos = static_cast<std::int16_t>(pos)};
    };
    g_otherHeroInfo->heroes = {hero(11, 30, 0), hero(12, 50, 1), hero(BEAUTY_HERO_ID, 1, 3), hero(13, 40, 2),
                               hero(14, 70, -1)};
    EXPECT_THAT(sortTargetHero(), ElementsAre(12, BEAUTY_HERO_ID, 13, 11, 14));
    g_otherHeroInfo->beauty.reset();
    EXPECT_THAT(sortTargetHero(), ElementsAre(12, 13, 11, 14));
    // Entry 2 is the companion. At pos 3 with no beauty record she was left out; at -1 she is
    // listed with the rest.
    g_otherHeroInfo->heroes.at(2).pos = -1;
    EXPECT_THAT(sortTargetHero(), ElementsAre(12, 13, 11, 14, BEAUTY_HERO_ID));
    initAllUserData();
}

}  // namespace

}  // namespace ink::test
