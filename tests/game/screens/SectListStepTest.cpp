#include <gtest/gtest.h>

#include "game/screens/sects/SectList.h"

namespace ink::test {
namespace {

// Ten sects in a list whose first row stands at the top at offset -413: the arrows step three rows of 40, back no
// further than the first row and on no further than the last three rows at the top, offset -133. Each arrow holds at
// its own end alone, so a list dragged past the down arrow's reach steps back three rows from where it stands.
TEST(SectListStep, EachArrowStepsThreeRowsAndHoldsAtItsOwnEnd) {
    constexpr double TOP = -413;
    struct Case {
        double offset;
        int rows;
        double stepped;
    };
    for (const Case& step : std::vector<Case>{{TOP, 3, TOP + 120},
                                              {-253, 3, -133},
                                              {-200, -3, -320},
                                              {-350, -3, TOP},
                                              {0, -3, -120},
                                              {0, 3, -133},
                                              {TOP, -3, TOP}}) {
        SCOPED_TRACE(testing::Message() << step.offset << " by " << step.rows);
        EXPECT_DOUBLE_EQ(sectListStep(step.offset, step.rows, TOP, 10), step.stepped);
    }
    // Three sects or fewer leave the down arrow nowhere to go.
    EXPECT_DOUBLE_EQ(sectListStep(-28, 3, -28, 3), -28);
    EXPECT_DOUBLE_EQ(sectListStep(0, 3, 27, 2), 27);
}

}  // namespace
}  // namespace ink::test
