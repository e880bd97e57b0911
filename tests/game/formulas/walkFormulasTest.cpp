#include <set>

#include <gtest/gtest.h>

#include "game/formulas/cityWalk.h"
#include "game/formulas/npcmove.h"
#include "game/tables/Cell.h"

namespace ink {
namespace {

constexpr double W = WalkGrid::CELL_WIDTH;

/// The reference point of a cell, and a point inside it.
constexpr MapPoint feetOn(int row, int column) {
    return {(column - 0.5) * W, (row + 1) * 48.0};
}
constexpr MapPoint inside(int row, int column) {
    return {(column - 1) * W + 5, row * 48.0 + 5};
}

TEST(CityWalk, CorrectsBlockedTargets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> walkable;
        MapPoint target;
        std::optional<MapPoint> source;
        MapPoint expected;
    };
    const MapPoint walker = feetOn(10, 10);
    const Case cases[] = {
        {"a walkable target stays", {{5, 5}}, inside(5, 5), walker, inside(5, 5)},
        {"the left edge", {{5, 1}}, {0, 250}, walker, {W / 2, 250}},
        {"beyond the bottom right", {{15, 26}}, {1300, 800}, walker, feetOn(15, 26)},
        {"a tie goes to the row", {{5, 7}, {7, 5}}, inside(5, 5), walker, feetOn(5, 7)},
        {"the column is nearer", {{5, 8}, {7, 5}}, inside(5, 5), walker, feetOn(7, 5)},
        {"only toward the walker", {{4, 10}, {8, 10}}, inside(5, 10), walker, feetOn(8, 10)},
        {"beside the straight line", {{6, 7}}, inside(5, 5), walker, feetOn(6, 7)},
        {"only the walker's own cell", {{10, 10}}, inside(5, 5), MapPoint{450, 530}, {450, 530}},
        {"a walker outside the grid", {}, inside(5, 5), MapPoint{-90, -200}, {-90, -200}},
        {"no walker", {{3, 26}}, inside(9, 2), {}, feetOn(3, 26)},
        {"nothing is walkable", {}, inside(9, 2), {}, inside(9, 2)},
    };
    for (const Case& each : cases) {
        std::string path(std::size_t{CELL_COL_NUM} * CELL_ROW_NUM, '0');
        for (const auto& [row, column] : each.walkable) path[row * CELL_COL_NUM + column - 1] = '1';
        const TableValue source(path);
        const auto grid = Cell(source, "test", "path").as<WalkGrid>();
        EXPECT_EQ(adjustPosition(grid, each.target, each.source), each.expected) << each.what;
    }
}

// A story instance's scene searches the target's column only in the direction of the walker's height, so a target
// in the walker's own row, above his feet, finds nothing in its column.
TEST(CityWalk, SearchesTheColumnByHeightInAStoryScene) {
    struct Case {
        const char* what;
        MapPoint target;
        RowSearch rows;
        MapPoint expected;
    };
    // In row 10, above that row's bottom edge: the row above counts as his for the search.
    const MapPoint walker{(10 - 0.5) * W, 10 * 48.0 + 30};
    const Case cases[] = {
        {"the city searches the row above", inside(10, 5), RowSearch::TowardsWalkerRow, feetOn(9, 5)},
        {"a story scene does not", inside(10, 5), RowSearch::ByHeight, feetOn(10, 8)},
        {"below the walker both search up", inside(12, 5), RowSearch::ByHeight, feetOn(11, 5)},
        // The bottom edge of the window lies below the grid: the city corrects it in row 15, a story scene does not.
        {"the city brings the bottom edge in", {(5 - 0.5) * W, 768}, RowSearch::TowardsWalkerRow, feetOn(11, 5)},
        {"a story scene walks off the grid", {(5 - 0.5) * W, 768}, RowSearch::ByHeight, {(5 - 0.5) * W, 768}},
    };
    std::string path(std::size_t{CELL_COL_NUM} * CELL_ROW_NUM, '0');
    for (const auto& [row, column] : {std::pair{9, 5}, {10, 8}, {11, 5}, {12, 8}})
        path[row * CELL_COL_NUM + column - 1] = '1';
    const TableValue source(path);
    const auto grid = Cell(source, "test", "path").as<WalkGrid>();
    for (const Case& each : cases)
        EXPECT_EQ(adjustPosition(grid, each.target, walker, each.rows), each.expected) << each.what;
}

constexpr WanderRect FIELD{.left = 0, .right = 1000, .top = 0, .bottom = 800};

TEST(NpcMove, TurnsOnlyWhereThereIsRoom) {
    std::set<MoveDirection> chosen;
    for (int draw = 0; draw < 100; ++draw) chosen.insert(findDirection({100, 100}, 150, FIELD));
    EXPECT_EQ(chosen, (std::set{MOVE_RIGHT, MOVE_DOWN}));
    EXPECT_EQ(findDirection({.x = 500, .y = 400, .direction = MOVE_UP}, 600, FIELD), MOVE_UP);
}

TEST(NpcMove, KeepsALegOrPressesOn) {
    Wanderer npc{500, 400, 720, 400, MOVE_RIGHT};
    calcNormalMove(npc, 1, 250, FIELD);
    EXPECT_EQ(npc.dstX, 720);
    calcBackMove(npc, 1, 250, FIELD);
    EXPECT_EQ(npc.dstX, 1000);

    // Upward the capped step counts: 200 of a stride of 250 fits in what is left of the leg.
    npc = {50, 500, 50, 280, MOVE_UP};
    calcNormalMove(npc, 1, 250, FIELD);
    EXPECT_EQ(npc.dstY, 280);

    // Downward the whole stride counts, not the capped step; here the only way left is up.
    npc = {50, 700, 50, 920, MOVE_DOWN};
    calcNormalMove(npc, 1, 250, {0, 100, 0, 800});
    EXPECT_EQ(npc.direction, MOVE_UP);
    EXPECT_EQ(npc.dstY, 520);
}

TEST(NpcMove, FollowsAtADistance) {
    const auto destination = [](Wanderer npc, const Wanderer& target) {
        calcTraceMove(npc, target);
        return MapPoint{npc.dstX, npc.dstY};
    };
    EXPECT_EQ(destination({0, 0}, {300, 400, 300, 400}), (MapPoint{270, 360}));
    EXPECT_EQ(destination({280, 390}, {300, 400}), (MapPoint{300, 400}));
    EXPECT_EQ(destination({190, 100}, {100, 100, 300, 100}), (MapPoint{200, 100}));
}

}  // namespace
}  // namespace ink
