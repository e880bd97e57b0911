#include <gtest/gtest.h>

#include "game/screens/openmap/OpenInstanceLayer.h"

namespace ink::test {
namespace {

// The gang's station lies over one window, every other open map over two; a map unit across and down scales by the
// map's rates, and y counts down from the top.
TEST(OpenMapGeometry, EachMapScalesItsUnitsByItsRates) {
    struct Case {
        int mapId;
        double width, unitsAcross;
    };
    for (const auto& [mapId, width, unitsAcross] :
         std::vector<Case>{{GANG_BOSS_MAP, SCREEN.width, 1280}, {900001, 2 * SCREEN.width, 2560}}) {
        const OpenMapGeometry map = OpenMapGeometry::of(mapId);
        EXPECT_DOUBLE_EQ(map.M_WIDTH, width) << mapId;
        EXPECT_DOUBLE_EQ(map.M_HEIGHT, SCREEN.height) << mapId;
        EXPECT_DOUBLE_EQ(map.RATE_X, width / unitsAcross) << mapId;
        EXPECT_DOUBLE_EQ(map.RATE_Y, SCREEN.height / 768) << mapId;
        EXPECT_EQ(map.map().ground, (Size{width, SCREEN.height})) << mapId;
        for (const Point web : {Point{0, 0}, Point{unitsAcross, 768}, Point{500, 560}}) {
            const Point mobile = map.map().pointToMobile(web);
            EXPECT_NEAR(mobile.x, web.x * map.RATE_X, 1e-9) << mapId << ": " << web.x << "," << web.y;
            EXPECT_NEAR(mobile.y, map.M_HEIGHT - web.y * map.RATE_Y, 1e-9) << mapId << ": " << web.x << "," << web.y;
            const Point back = map.map().pointToWeb(mobile);
            EXPECT_NEAR(back.x, web.x, 1e-9) << mapId;
            EXPECT_NEAR(back.y, web.y, 1e-9) << mapId;
        }
    }
}

}  // namespace
}  // namespace ink::test
