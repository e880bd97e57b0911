#include <gtest/gtest.h>

#include "game/formulas/Attributes.h"
#include "game/screens/xinfa/XinfaPanels.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_xinfa.h"

namespace ink::test {
namespace {

// The line of a newly switched-on step reads as one sentence: Chinese runs on as it stands, Vietnamese goes on after
// a comma in small letters rather than starting a second capitalised phrase straight after the level. The attribute's
// value follows its name with no sign.
TEST(XinfaStepTip, TheLevelAndTheAttributeJoinAsOneSentence) {
    const HeartMethodStep step{.level = 50, .type = ATTR_ATK_PER, .val = 0.05};
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(heartMethodStepTip(50, step), (std::array<std::string, 2>{"心法修至第50重", "伤害加成5%"}));
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    EXPECT_EQ(heartMethodStepTip(50, step),
              (std::array<std::string, 2>{"Tâm pháp đạt tầng 50, ", "tăng sát thương 5%"}));
    loadTexts(Edition::Chinese, {appPackageFolder()});
}

// A rate reads as the nearest whole percentage, though 0.29, 0.57 and 0.58 are held as a little less than that.
TEST(XinfaStepTip, ARateReadsAsTheNearestWholePercentage) {
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{
             {0.29, "29%"}, {0.57, "57%"}, {0.58, "58%"}, {0.05, "5%"}, {200, "200"}}) {
        EXPECT_EQ(heartMethodValueText(value), text) << value;
    }
}

}  // namespace
}  // namespace ink::test
