/*
 * Checks the arena's prices, titles and fight reports, then the rank activity's reward bands,
 * daily claims and day windows. The rank activity numbers its days from 1, and both the claim
 * rules and the windows build on that. Time left is a plain difference of timestamps, while the
 * dates shown follow the local calendar, so the fixture switches zones to hold the two apart.
 */
#include <gtest/gtest.h>

#include "game/formulas/arena.h"
#include "game/formulas/rankActivity.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/tables/Texts.h"
#include "tests/support/TimeZone.h"

namespace ink::test {
namespace {

TEST(ArenaFormulas, PricesOfAChallengeAndOfTheCooldown) {
    // The price goes up by one base for each five challenges begun: the fifth costs 5, the sixth
    // 10, the eleventh 15. Number 0 costs nothing.
    const std::tuple<int, double, int> purchases[]{{1, 5, 5}, {5, 5, 5}, {6, 5, 10}, {11, 5, 15}, {0, 5, 0}};
    for (const auto& [number, base, cost] : purchases) EXPECT_EQ(calcArenaBuyCost(number, base), cost) << number;
    // At price 1 each started ten minutes costs one gold, so 601 seconds cost 2 and 3599 cost 6.
    const std::tuple<int, double, int> cooldowns[]{{600, 1, 1},  {601, 1, 2}, {1, 1, 1},
                                                   {3599, 1, 6}, {0, 1, 0},   {900, 0.5, 1}};
    for (const auto& [seconds, price, cost] : cooldowns)
        EXPECT_EQ(calcArenaCDTimeToGold(seconds, price), cost) << seconds << " at " << price;
}

TEST(ArenaFormulas, TitleByTheRunOfWinsAndBarByTheRanking) {
    // Each title includes the upper end of its run: 10 wins still hold title 2 and 100 hold title
    // 5. The bar runs the other way, with the best places at level 5, and its bands also include
    // their last place.
    const std::pair<int, int> titles[]{{0, 1}, {1, 1}, {2, 2}, {10, 2}, {20, 3}, {50, 4}, {100, 5}, {101, 6}};
    for (const auto& [wins, number] : titles) EXPECT_EQ(arenaTitleNumber(wins), number) << wins;
    const std::pair<int, int> levels[]{{1, 5}, {20, 5}, {21, 4}, {120, 4}, {420, 3}, {1420, 2}, {1421, 1}};
    for (const auto& [ranking, level] : levels) EXPECT_EQ(arenaRankLevel(ranking), level) << ranking;
}

TEST(ArenaFormulas, HowAnOwnFightReads) {
    // One recorded fight and how it must read to the player, who may have been on either side of
    // it.
    struct Case {
        std::int8_t result{};
        bool isAttack{};
        int attack{}, target{};
        OwnFightWords words;
    };
    // The result speaks of the attacker, so 2 is a win for the one who attacked and a loss for the
    // one attacked. Places change only when the attacker wins against a better place: 120 beating
    // 80 moves up to 80, and the defender at 120 beaten from 300 drops to 300. Otherwise the
    // ending stays and the place is 0.
    const Case cases[]{
        {2, true, 120, 80, {FightFlag::Won, true, FightEnding::Up, 80}},
        {2, true, 120, 300, {FightFlag::Won, true, FightEnding::Stays, 0}},
        {2, false, 300, 120, {FightFlag::Lost, true, FightEnding::Down, 300}},
        {2, false, 80, 120, {FightFlag::Lost, true, FightEnding::Stays, 0}},
        {1, true, 120, 80, {FightFlag::Lost, false, FightEnding::Stays, 0}},
        {1, false, 300, 120, {FightFlag::Won, false, FightEnding::Stays, 0}},
    };
    for (const Case& fight : cases) {
        const OwnFightWords words = ownFightWords(fight.result, fight.isAttack, fight.attack, fight.target);
        EXPECT_EQ(words.flag, fight.words.flag) << fight.attack << " on " << fight.target;
        EXPECT_EQ(words.challengeSucceeded, fight.words.challengeSucceeded);
        EXPECT_EQ(words.ending, fight.words.ending);
        EXPECT_EQ(words.place, fight.words.place);
    }
}

TEST(RankActivityRules, BandsAndClaimsOfAPastDay) {
    // The first three places have a band each, 4 to 10 share band 4 and 11 to 200 band 5.
    // bandRewardRank goes back from a band to its last place.
    const std::pair<int, std::optional<int>> bands[]{
        {1, 1}, {3, 3}, {4, 4}, {10, 4}, {11, 5}, {200, 5}, {201, std::nullopt}, {0, std::nullopt}};
    for (const auto& [place, band] : bands) EXPECT_EQ(rewardBand(place), band) << place;
    EXPECT_EQ(bandRewardRank(4), 10);
    EXPECT_EQ(bandRewardRank(5), 200);

    // The arguments are the day, the current day, the place reached and whether it was claimed. A
    // day not yet past is NotOver even with a good place, and place 0 means not placed.
    EXPECT_EQ(dayClaim(1, 3, 200, 0), DayClaim::Claimable);
    EXPECT_EQ(dayClaim(1, 3, 201, 0), DayClaim::NotPlaced);
    EXPECT_EQ(dayClaim(1, 3, 0, 0), DayClaim::NotPlaced);
    EXPECT_EQ(dayClaim(2, 3, 150, 1), DayClaim::Claimed);
    EXPECT_EQ(dayClaim(3, 3, 7, 0), DayClaim::NotOver);
    EXPECT_EQ(dayClaim(5, 3, 7, 0), DayClaim::NotOver);

    EXPECT_TRUE(showsClaimMark(7, 8, 200, 0));
    EXPECT_FALSE(showsClaimMark(7, 8, 201, 0));
    EXPECT_FALSE(showsClaimMark(1, 1, 7, 0)) << "the current day never shows it";
    EXPECT_FALSE(showsClaimMark(1, 2, 7, 1));
}

class RankActivityTimes : public TimeZoneTest {};

// 2014-05-06 00:00:00 at UTC+8.
constexpr std::int64_t START = 1'399'305'600;

TEST_F(RankActivityTimes, TheTimeLeftIsTheSameInEveryZoneAndDoesNotWrapAtADay) {
    const DayWindow third = dayWindow(START, 3);
    EXPECT_EQ(third.begin, START + 2 * SECONDS_PER_DAY);
    EXPECT_EQ(third.end, START + 3 * SECONDS_PER_DAY);
    // In these zone names the sign is reversed, so CST-8 lies eight hours east of UTC.
    for (const char* zone : {"CST-8", "ICT-7", "UTC0"}) {
        inZone(zone);
        EXPECT_EQ(timeLeftText(third.end, third.end - 3723), "01:02:03") << zone;
        EXPECT_EQ(timeLeftText(third.end, third.end), "00:00:00") << zone;
        EXPECT_EQ(timeLeftText(third.end, third.end + 50), "00:00:00") << zone;
    }
    // Two whole days remain, and the hours run on past 24.
    EXPECT_EQ(timeLeftText(third.end, third.begin - SECONDS_PER_DAY), "48:00:00");
}

TEST_F(RankActivityTimes, TheDatesAreThoseOfTheLocalCalendarWhereverTheyStand) {
    inZone("CST-8");
    const DayWindow first = dayWindow(START, 1);
    EXPECT_EQ(dayWindowText("{0}/{1}/{2} {3} - {4}/{5}/{6} {7}, {3}", first), "2014/5/6 00:00 - 2014/5/7 00:00, 00:00");
    inZone("ICT-7");
    // One hour further west the same instant is still the evening before, so midnight on the 6th
    // reads 23:00 on the 5th.
    EXPECT_EQ(dayWindowText("{2}.{1} {3}", first), "5.5 23:00");
}

TEST(RankActivityRules, TheHeroDayNamesTheBestQualityHeld) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    const auto heroes = [](int red, int orange, int purple) {
        return rankValueText({.red_hero_num = red, .orange_hero_num = orange, .purple_hero_num = purple}, RANK_HERO);
    };
    // Red goes before orange whatever else is held, and with no heroes at all the orange wording
    // is used with a count of 0.
    EXPECT_EQ(heroes(1, 0, 2), commonText("OPEN_SERVER_RANK_TYPE_9", 1));
    EXPECT_EQ(heroes(0, 3, 0), commonText("OPEN_SERVER_RANK_TYPE_8", 3));
    EXPECT_EQ(heroes(0, 0, 0), commonText("OPEN_SERVER_RANK_TYPE_8", 0));
    EXPECT_EQ(rankValueText({.max_xinfa_id = 999}, RANK_XINFA), "") << "a grade that no heart method has";
    EXPECT_EQ(rankValueText({.lvl = 40}, RANK_LVL), commonText("common.text.level") + " 40");
}

}  // namespace
}  // namespace ink::test
