#include <gtest/gtest.h>

#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/battlefield/WarField.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"

namespace ink::test {
namespace {

// Each walkable map's ground and the units the server counts on it: the gang's station lies over one window, every
// other open map, the war field and the alliance's bases over two, the escape kill's map over one and a half, and the
// alliance's border land over 640 by 512. A map unit across and down scales by the map's rates, and y counts down
// from the top.
TEST(MapGeometry, EachMapScalesItsUnitsByItsRates) {
    struct Case {
        const char* name;
        MapGeometry map;
        double width, height, unitsAcross, unitsDown;
    };
    for (const auto& [name, map, width, height, unitsAcross, unitsDown] : std::vector<Case>{
             {"gang station", openMapGeometry(GANG_BOSS_MAP), SCREEN.width, SCREEN.height, 1280, 768},
             {"open map", openMapGeometry(900001), 2 * SCREEN.width, SCREEN.height, 2560, 768},
             {"war field", WAR_FIELD, 2 * SCREEN.width, SCREEN.height, 2560, 768},
             {"alliance base", ALLIANCE_BASE_MAP, 2 * SCREEN.width, SCREEN.height, 2560, 768},
             {"alliance border", ALLIANCE_BORDER_MAP, 640, 512, 1920, 1536},
             {"escape kill", ESCAPE_MAP, 1.5 * SCREEN.width, SCREEN.height, 1920, 768},
         }) {
        EXPECT_DOUBLE_EQ(map.M_WIDTH(), width) << name;
        EXPECT_DOUBLE_EQ(map.M_HEIGHT(), height) << name;
        EXPECT_DOUBLE_EQ(map.RATE_X(), width / unitsAcross) << name;
        EXPECT_DOUBLE_EQ(map.RATE_Y(), height / unitsDown) << name;
        EXPECT_EQ(map.ground, (Size{width, height})) << name;
        for (const Point web : {Point{0, 0}, Point{unitsAcross, unitsDown}, Point{500, 560}}) {
            const Point mobile = map.pointToMobile(web);
            EXPECT_NEAR(mobile.x, web.x * map.RATE_X(), 1e-9) << name << ": " << web.x << "," << web.y;
            EXPECT_NEAR(mobile.y, map.M_HEIGHT() - web.y * map.RATE_Y(), 1e-9) << name << ": " << web.x << "," << web.y;
            const Point back = map.pointToWeb(mobile);
            EXPECT_NEAR(back.x, web.x, 1e-9) << name;
            EXPECT_NEAR(back.y, web.y, 1e-9) << name;
        }
    }
}

}  // namespace
}  // namespace ink::test
