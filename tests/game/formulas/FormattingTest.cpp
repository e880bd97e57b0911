#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/MapIds.h"
#include "game/formulas/OfflineReward.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_partytypeName.h"
#include "platform/base/Clock.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

TEST(Formatting, CountdownsAndClockTexts) {
    Clock::drive(1000);
    const Countdown countdown = Countdown::startingNow(30);
    Clock::advance(45);
    EXPECT_EQ(CDTime(countdown.seconds, countdown.timeStamp), -15);
    EXPECT_EQ(countdown.left(), 0);
    Clock::release();

    EXPECT_EQ(dateFormate(-5), "00:00:00");
    EXPECT_EQ(dateFormate(360'125), "100:02:05");
    EXPECT_EQ(dateFormate(3'725, ClockFormat::MinutesSeconds), "02:05");
}

TEST(Formatting, LargeAmountsTakeAUnit) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    const std::pair<double, const char*> cases[]{
        {9'999, "9999"}, {10'000, "1万"}, {9'999'999, "999万"}, {10'000'000, "1千万"}, {250'000'000, "2亿"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(displayNum(amount), text);
}

TEST(Formatting, AnAmountStandsApartOnlyFromAWordOfAnAlphabet) {
    const std::pair<const char*, const char*> cases[]{{"元宝", "30元宝"}, {"Vàng", "30 Vàng"}, {"Đồng", "30 Đồng"},
                                                      {"Ấn", "30 Ấn"},    {"*2", "30*2"},      {"", "30"}};
    for (const auto& [unit, text] : cases) EXPECT_EQ(amountWithUnit(30, unit), text);
}

TEST(Formatting, ACaptionStandsApartFromItsValueOnlyAfterAWordOfAnAlphabet) {
    const std::pair<const char*, const char*> cases[]{
        {"距开战", "距开战"},           {"khai chiến sau", "khai chiến sau "}, {"kết thúc sau ", "kết thúc sau "},
        {"Hồi chiêu: ", "Hồi chiêu: "}, {"Lượt hồi sinh:", "Lượt hồi sinh:"},  {"", ""}};
    for (const auto& [caption, text] : cases) EXPECT_EQ(captionBeforeValue(caption), text);
}

TEST(Formatting, RoundingAndSplitting) {
    EXPECT_EQ(roundOff(2.5, 1), 3);
    EXPECT_EQ(roundOff(-2.5, 1), -2);
    EXPECT_EQ(roundOff(1234, 3), 1200);
    EXPECT_DOUBLE_EQ(roundOff(0.126, -2), 0.13);

    EXPECT_THAT(compomentsSepByString("<br>a<br><br>b<br>", "<br>"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(compomentsSepByString("", ","), ElementsAre());
    EXPECT_THAT(splitString("a,,b,"), ElementsAre("a", "", "b", ""));
}

TEST(Formatting, ColoursGoToTextAndBack) {
    const Color orange{255, 128, 0};
    EXPECT_EQ(colorToHex(orange, true), "#ff8000");
    EXPECT_EQ(colorToHex(orange), "0xff8000");
    for (const char* text : {"#FF8000", "0XFF8000", "ff8000"}) EXPECT_EQ(colorToccc3Type(text), orange) << text;
    for (const char* text : {"", "ff800", "0x0ff8000"}) EXPECT_EQ(colorToccc3Type(text), Color::RED) << text;
    EXPECT_EQ(colorToccc3Type("#ff80zz"), std::nullopt);
}

TEST(Formatting, PartyRestrictions) {
    EXPECT_THAT(getPartyrestrictArray(2 + 8 + 2048), ElementsAre(2, 8, 2048));
    EXPECT_THAT(getPartyrestrictArray(0), ElementsAre());
    EXPECT_EQ(getPartyNameString({1, 1 << 30, 4}), " " + g_kPartyTypeName.at(0) + " " + g_kPartyTypeName.at(2));
    EXPECT_EQ(getPartyNameString(getPartyrestrictArray(-1)), " " + g_kPartyTypeName.at(-1));
}

TEST(RoleFormulas, InnerForceLevelsSplitIntoGradeAndStep) {
    const std::pair<int, InnerForceStage> cases[]{{0, {0, 0}},   {10, {10, 0}}, {11, {1, 1}},
                                                  {20, {10, 1}}, {57, {7, 4}},  {100, {10, 4}}};
    for (const auto& [level, stage] : cases) EXPECT_EQ(getInnerMeg(level), stage) << level;
}

TEST(RoleFormulas, TheCompanionFirstChangesHerLooksAtFeeling100) {
    const std::pair<int, int> cases[]{{0, 1}, {75, 1}, {100, 100}, {199, 150}, {300, 200}};
    for (const auto& [feeling, row] : cases) EXPECT_EQ(getBeautyInfoByfeelingLevel(feeling)->openlvl, row) << feeling;
}

TEST(RoleFormulas, CombatPowerWeighsFlatAndScaledAttributes) {
    // At level 11 a chance counts per 20 points, and the scaled sum is weighed by 121 * 1.1 / 6.
    const AttrMap attrs{
        {ATTR_ATK, 100}, {ATTR_GROW_ATK, 999}, {ATTR_INNER_DEF, 20}, {ATTR_CRIT, 60}, {ATTR_FIXED_DAMAGE, 66}};
    EXPECT_NEAR(getPotentialByAttr(attrs, 11), (130 + 133.1) / 10, 1e-9);
    EXPECT_EQ(getPotentialByAttr(attrs, 0), 0);
}

TEST(RoleFormulas, OfflineGainsStopAtTwentyDays) {
    EXPECT_EQ(calOfflineRewardExpAndMoney(2, 5).money, 98);
    EXPECT_EQ(calOfflineRewardExpAndMoney(25, 5).exp, 165 * 20);
}

TEST(RoleFormulas, AMapKindBeginsAboveItsStart) {
    EXPECT_EQ(mapKindOf(900001), MapKind::OpenMap);
    EXPECT_EQ(mapKindOf(900000), MapKind::StoryInstance);
    EXPECT_EQ(mapKindOf(100000), MapKind::None);
}

}  // namespace

}  // namespace ink::test
