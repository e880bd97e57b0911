#include "game/tables/xml_mineBattle.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "game/tables/Cell.h"

namespace ink {

namespace {

TableMap<MapArea> readCamps(const Cell& camps) {
    std::map<int, MapArea> areas;
    for (const auto& [id, camp] : camps.numbered()) {
        const auto [x, y] = camp.as<MapSpot>();
        areas[id] = {x, y, x + camp["w"].as<double>(), y + camp["h"].as<double>()};
    }
    return {camps.path(), std::move(areas)};
}

}  // namespace

MapSpot MineRoad::clamped(MapSpot target) const {
    const bool underBulge = bulgeLeft < target.x && target.x < bulgeRight;
    return {target.x, std::max(target.y, underBulge ? bulgeTop : top)};
}

/// The text is "x,y,w,h;x,y,w,h": the ground, then the bulge.
void readCell(const Cell& cell, MineRoad& road) {
    std::istringstream text(cell.as<std::string>());
    const auto next = [&] {
        double number{};
        char separator{};
        if (!(text >> number)) cell.fail("expected two rectangles of four numbers");
        text >> separator;
        return number;
    };
    const std::array ground{next(), next(), next(), next()};
    const auto [x, y, width, height] = std::array{next(), next(), next(), next()};
    road = {.top = ground[1], .bulgeLeft = x, .bulgeRight = x + width, .bulgeTop = y};
}

void readCell(const Cell& cell, MineSceneConfig& scene) {
    READ_FIELDS(cell, scene, bg, road);
    scene.entryArea = readCamps(cell["entryArea"]);
}

TABLE_ROW(MineMaterialReward, money, item)
TABLE_ROW(MineMaterialConfig, type, score, mineCd, reward)
TABLE_ROW(MineBattleConfig, scene, materials, clearReviveCdCost, reEntryCd, mineIntervalReduceOneKill,
          mineIntervalReduceOneKillFail)

const Table<MineBattleConfig> g_mineBattle{"xml_mineBattle", "g_mineBattle"};

}  // namespace ink
