#include <string>

#include <gtest/gtest.h>

#include "game/screens/vip/TopVipCards.h"
#include "game/tables/Texts.h"

namespace ink::test {
namespace {

// The card's time counts in days begun: a last day, or less, is told as running out, and one second past a whole day
// is a second day. A card that the clock has run past reads as running out too, not as no card.
TEST(TopVipTimeLeft, CountsTheDaysBegunAndTellsTheLastDayApart) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    constexpr int DAY = 24 * 3600;
    const struct {
        int seconds;
        std::string shown;
    } cases[]{{0, commonText("vip.label.notTopVip")},
              {1, commonText("vip.label.topVipNotEnough")},
              {DAY, commonText("vip.label.topVipNotEnough")},
              {DAY + 1, commonText("vip.label.topVipRestTime", 2)},
              {30 * DAY, commonText("vip.label.topVipRestTime", 30)},
              {-5, commonText("vip.label.topVipNotEnough")}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(topVipTimeLeftText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace ink::test
