/*
 * Covers what the gang tabs display: offline times, the state of the member buttons, and the
 * limits and texts of the gang skills and donations. The expected values are built by hand, with a
 * skill made up on the spot, so they do not depend on rows of the game tables. The button states
 * are written by position, which ties the rows to the field order of MemberButtons.
 */
#include <gmock/gmock.h>

#include "game/formulas/gangMembers.h"
#include "game/formulas/gangTechnology.h"
#include "game/tables/xml_gang.h"

namespace ink::test {
namespace {

constexpr int MINUTE = 60, HOUR = 3600, DAY = 86400;
constexpr auto H = ButtonShown::Hidden;
constexpr auto D = ButtonShown::Disabled;
constexpr auto E = ButtonShown::Enabled;

TEST(GangMembers, OfflineTimesRoundDownToTheirLargestUnit) {
    // Units change later than one might expect: hours run to 47, so days start at 2, and 30 days
    // still count as days. Months are 30 days long and rounded down, so 364 days show 12 months.
    const std::vector<std::pair<int, OfflineTime>> cases{
        {59, {"gang.label.offlineSec", std::nullopt}},    {59 * MINUTE + 59, {"gang.label.offlineMin", 59}},
        {47 * HOUR + 59, {"gang.label.offlineHour", 47}}, {2 * DAY, {"gang.label.offlineDay", 2}},
        {30 * DAY, {"gang.label.offlineDay", 30}},        {31 * DAY, {"gang.label.offlineMonth", 1}},
        {364 * DAY, {"gang.label.offlineMonth", 12}},     {730 * DAY, {"gang.label.offlineYear", 2}},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(offlineTime(seconds), shown) << seconds;
}

// With no row chosen, post 1 sees the same states as when choosing a row of post 1. Disbanding is
// enabled at gang level 5 but disabled at 6.
TEST(GangMembers, ButtonsFollowThePostAndTheChosenRow) {
    struct Case {
        int own;
        std::optional<int> chosen;
        int gangLevel;
        MemberButtons shown;
    };
    // transfer, leave, disband, expel, promote, take over, applicants, invite
    const std::vector<Case> cases{
        {1, 4, 5, {E, H, E, E, H, H, E, E}}, {1, 1, 5, {D, H, E, D, H, H, E, E}},
        {1, 3, 6, {E, H, D, E, H, H, E, E}}, {1, std::nullopt, 1, {D, H, E, D, H, H, E, E}},
        {2, 1, 1, {H, E, H, D, H, E, E, E}}, {2, 2, 1, {H, E, H, D, H, E, E, E}},
        {2, 3, 1, {H, E, H, E, H, E, E, E}}, {3, 6, 1, {H, E, H, H, E, H, E, H}},
        {6, 1, 1, {H, E, H, H, E, H, E, H}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(memberButtons(c.own, c.chosen, c.gangLevel), c.shown) << "case " << i;
    }
    // The applicants button is enabled even for post 6, so it cannot stand in for this check,
    // which ends at post 3.
    EXPECT_TRUE(decidesOnApplicants(3));
    EXPECT_FALSE(decidesOnApplicants(4));
    EXPECT_TRUE(callsGangBoss(3));
    EXPECT_FALSE(callsGangBoss(4));
}

TEST(GangTechnology, TheStartingSkillRisesFurtherAndResetsHigher) {
    GangSkillConfig skill{.iId = 2};
    for (int v = 0; v <= 10; ++v) skill.kEffect.push_back(v);  // entry 0 is the unlearnt level
    // The eleven entries make 10 the last index. Only the skill whose id equals the second
    // argument may reach it; otherwise the top is one level lower.
    EXPECT_EQ(gangSkillTopLevel(skill, 1), 9);
    EXPECT_EQ(gangSkillTopLevel(skill, 2), 10);

    // A reset needs the starting skill above level 2 or another skill above level 1, so a single
    // level beyond either limit is enough.
    EXPECT_FALSE(canResetGangSkills({{1, 2}, {2, 1}, {3, 1}, {5, 0}}, 1));
    EXPECT_TRUE(canResetGangSkills({{1, 2}, {2, 2}, {3, 1}}, 1));
    EXPECT_TRUE(canResetGangSkills({{1, 3}, {2, 1}}, 1));
}

TEST(GangTechnology, BonusesPrintWholeAndGoldDonationsSurviveAnEmptyYield) {
    EXPECT_EQ(gangSkillBonusText(1, 40), "+40");
    EXPECT_EQ(gangSkillBonusText(2, 7.9), "+7");
    EXPECT_EQ(gangSkillBonusText(4, 0.05), "+5%");
    // In doubles 0.29 * 100 falls just short of 29, so a percentage cannot simply be cut off as
    // the 7.9 above is.
    EXPECT_EQ(gangSkillBonusText(4, 0.29), "+29%");

    EXPECT_EQ(goldDonationsOfGain(60, 20, 3), 3);
    // With a yield of 0 there is nothing to divide by, and the third argument serves as the count.
    EXPECT_EQ(goldDonationsOfGain(60, 0, 3), 3);
    EXPECT_EQ(goldDonationsOfGain(-60, 20, 3), 0);
    // A small gain still earns 1, while a gain of 0 earns none.
    EXPECT_EQ(gangExperienceOfGain(30), 1);
    EXPECT_EQ(gangExperienceOfGain(200), 2);
    EXPECT_EQ(gangExperienceOfGain(0), 0);
}

}  // namespace
}  // namespace ink::test
