#include <gtest/gtest.h>

#include "game/screens/guide/GuideBubble.h"
#include "game/tables/xml_NewGuidScript.h"

namespace ink::test {
namespace {

// The spot is the point (0, 0). An upright arrow touches it at 66 % of its width, from the left, with its top edge when
// it stands below and its bottom edge when it stands above; a sideways one with the middle of its near edge. Each bobs
// 10 units along its own axis, which the reach takes in.
TEST(GuideBubbleReach, TouchesItsSpotWhereItsDirectionSays) {
    constexpr double NEAR_SIDE = 86 * 0.66;
    const std::pair<GuideDirection, Rect> cases[] = {
        {GuideDirection::Below, Rect{-NEAR_SIDE, -50, 86, 50}},
        {GuideDirection::Above, Rect{-NEAR_SIDE, -10, 86, 50}},
        {GuideDirection::Right, Rect{-10, -15, 106, 30}},
        {GuideDirection::Left, Rect{-96, -15, 106, 30}},
    };
    for (const auto& [direction, reach] : cases) {
        const Rect found = GuideBubble::reach(direction);
        EXPECT_DOUBLE_EQ(found.x, reach.x) << static_cast<int>(direction);
        EXPECT_DOUBLE_EQ(found.y, reach.y) << static_cast<int>(direction);
        EXPECT_DOUBLE_EQ(found.width, reach.width) << static_cast<int>(direction);
        EXPECT_DOUBLE_EQ(found.height, reach.height) << static_cast<int>(direction);
    }
}

}  // namespace
}  // namespace ink::test
