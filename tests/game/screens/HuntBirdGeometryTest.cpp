/*
 * Checks the bird hunt's flight paths, bow and arrow geometry, countdown text and purchase limit
 * against worked numbers. The geometry and purchase cases call plain functions, while the
 * countdown text takes its unit words from the text tables and so runs on a fixture that launches
 * first. A touch passes through aimPoint, and that one result feeds both bowRotation and arrowEnd,
 * so the bow's turn and the arrow's end share a direction.
 */
#include <gmock/gmock.h>

#include "game/screens/huntbird/HuntBirdGeometry.h"
#include "game/tables/Texts.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// The expected values are written to two decimals, so rounding alone can account for a difference
// of 0.005.
constexpr double NEAR = 0.01;

void expectNear(Point actual, Point expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, NEAR) << what;
    EXPECT_NEAR(actual.y, expected.y, NEAR) << what;
}

// Each way starts beyond one side of the field and ends where another starts on the far side.
TEST(HuntBirdGeometry, TheTenWaysCrossTheField) {
    struct Case {
        int way;
        Point start, end;
    };
    for (const auto& [way, start, end] : std::vector<Case>{{1, {-144.57, 50.83}, {932.64, 250.17}},
                                                           {3, {-221.71, 150.50}, {726.93, 100.67}},
                                                           {5, {-418.86, 250.17}, {795.50, 150.50}},
                                                           {6, {658.36, 50.83}, {-418.86, 250.17}},
                                                           {10, {932.64, 250.17}, {-213.14, 100.67}}}) {
        const BirdWay path = birdWay(way);
        expectNear(path.startPos, start, "start of way " + std::to_string(way));
        expectNear(path.endPos, end, "end of way " + std::to_string(way));
        // Way 5 gains x, from -418.86 to 795.50, and way 6 loses it, from 658.36 to -418.86, so
        // the split falls between them.
        EXPECT_EQ(path.toTheRight(), way <= 5) << way;
    }
    EXPECT_NEAR(birdWay(4).length(), 1214.36, NEAR);
    EXPECT_THROW(birdWay(11), std::out_of_range);
}

// The bow turns toward the aim, 0 straight up; a touch level with the pivot or on it still has a direction, and the
// arrow leaves the field where that direction meets its edge.
TEST(HuntBirdGeometry, TheBowAimsAndTheArrowEndsAtTheFieldsEdge) {
    struct Case {
        const char* what;
        Point touch;
        double rotation;
        Point end;
    };
    for (const auto& [what, touch, rotation, end] : std::vector<Case>{
             {"straight up", {238, 200}, 0, {238, 280}},
             {"up to the left", {4, 279}, -45, {4, 279}},
             {"up to the right", {475.5, 280}, 45.3, {475.5, 280}},
             {"shallow to the left", {100, 50}, -87.93, {4, 53.48}},
             {"shallow to the right", {400, 60}, 84.71, {475.5, 66.99}},
             {"below the pivot, to the left, is raised", {20, 10}, -89.47, {4, 47.15}},
             {"level with the pivot, to the left", {100, 45}, -90, {4, 45}},
             {"level with the pivot, to the right", {300, 45}, 90, {475.5, 45}},
             {"on the pivot", {238, 45}, 0, {238, 280}},
         }) {
        // For the touch (100, 50) the offset from the pivot (238, 45) is 138 left and 5 up, so the
        // turn is atan(138 / 5) = 87.93 degrees, negative for left. Carried on to the left edge at
        // x = 4, which is 234 across, the line rises 234 * 5 / 138 = 8.48, to y = 53.48.
        const Point aimed = aimPoint(touch);
        EXPECT_NEAR(bowRotation(aimed), rotation, NEAR) << what;
        expectNear(arrowEnd(aimed), end, what);
    }
}

TEST(HuntBirdGeometry, TheTipLiesAheadAlongTheFlight) {
    expectNear(arrowTip({238, 100}, {238, 280}, 18), {238, 118}, "up");
    expectNear(arrowTip({100, 45}, {4, 45}, 10), {90, 45}, "level to the left");
    // Start and end coincide, so there is no direction to follow and the tip goes straight up: 45
    // + 10 = 55.
    expectNear(arrowTip(BOW_PIVOT, BOW_PIVOT, 10), {238, 55}, "no flight at all");
}

class HuntBirdTexts : public Journey {
protected:
    HuntBirdTexts() { launchBare(); }
};

// Each number is at least two wide, before the edition's words for its unit.
TEST_F(HuntBirdTexts, TheTimeLeftNamesDaysHoursMinutesAndSeconds) {
    const auto words = [](const char* days, const char* hours, const char* minutes, const char* seconds) {
        return std::string(days) + commonText("APP_TIAN") + hours + commonText("APP_H") + minutes +
               commonText("APP_F") + seconds + commonText("APP_S");
    };
    EXPECT_EQ(huntTimeText(86400 + 3600 + 60 + 1), words(" 1", " 1", " 1", " 1"));
    EXPECT_EQ(huntTimeText(59), words(" 0", " 0", " 0", "59"));
    EXPECT_EQ(huntTimeText(123 * 86400), words("123", " 0", " 0", " 0"));
    // A negative time reads as zero in each unit, with no minus sign.
    EXPECT_EQ(huntTimeText(-5), words(" 0", " 0", " 0", " 0"));
}

TEST(HuntBirdGeometry, ThePurchaseOffersWhatTheMoneyAndTheQuiverAllow) {
    EXPECT_EQ(mostArrowsToBuy(10000, 2000, 0), 5);
    EXPECT_EQ(mostArrowsToBuy(100, 2000, 0), 1) << "one at least, though the money pays none";
    // The quiver's limit works out at 999: 998 arrows leave room for 1, and 10 leave room for 989,
    // though the money would pay for far more.
    EXPECT_EQ(mostArrowsToBuy(1e9, 2000, 998), 1);
    EXPECT_EQ(mostArrowsToBuy(1e9, 2000, 10), 989);
}

}  // namespace
}  // namespace ink::test
