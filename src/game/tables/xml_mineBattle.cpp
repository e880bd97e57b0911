/*
 * Reads the mine war into `g_mineBattle`: its scene, boxes, rewards and level bands. Two parts of
 * the scene change shape on the way: the camps turn from position and size into corners, and the
 * road turns from a text of two rectangles into the edge that `MineRoad::clamped` holds walk
 * targets to.
 */
#include "game/tables/xml_mineBattle.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "game/tables/Cell.h"

namespace ink {

namespace {

/// The two camps are the entry areas 1 and 2; an area under another number is no camp.
TableMap<MapArea> readCamps(const Cell& camps) {
    std::map<int, MapArea> areas;
    for (const int id : {1, 2}) {
        const Cell camp = camps[id];
        const auto [x, y] = camp.as<MapSpot>();
        // Width and height become the far corner: x 10, y 20, w 30, h 40 is stored as {10, 20, 40,
        // 60}.
        areas[id] = {x, y, x + camp["w"].as<double>(), y + camp["h"].as<double>()};
    }
    return {camps.path(), std::move(areas)};
}

}  // namespace

MapSpot MineRoad::clamped(MapSpot target) const {
    // Both ends of the bulge are exclusive. With a top of 300 and a bulge from 400 to 600 at 250,
    // the target (500, 100) becomes (500, 250), but (400, 100) becomes (400, 300). Since y grows
    // downward, the larger value is the lower place, and a target already on the ground is
    // unchanged.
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
        // After the eighth number there may be no separator left. That read then fails without
        // harm, as nothing is read after it.
        text >> separator;
        return number;
    };
    // The braces matter: an initializer list is evaluated from left to right, so each `next()`
    // gets the number of its place. Arguments of an ordinary function call have no such order.
    const std::array ground{next(), next(), next(), next()};
    const auto [x, y, width, height] = std::array{next(), next(), next(), next()};
    // "0,300,1000,200;400,250,200,50" gives a top of 300 and a bulge from 400 to 600 at 250.
    road = {.top = ground[1], .bulgeLeft = x, .bulgeRight = x + width, .bulgeTop = y};
}

void readCell(const Cell& cell, MineSceneConfig& scene) {
    READ_FIELDS(cell, scene, bg, road);
    scene.entryArea = readCamps(cell["entryArea"]);
    READ_OPTIONAL_FIELDS(cell, scene, sound, battleBg, width, height, materialAreas);
}

TABLE_ROW(MineMaterialRate, type, rate)
TABLE_ROW(MineMaterialArea, id, x, y, w, h, materialRates)

void readCell(const Cell& cell, MineMaterialReward& reward) {
    READ_FIELDS(cell, reward, money, item);
    READ_OPTIONAL_FIELDS(cell, reward, exp, antecedent, probability);
}

void readCell(const Cell& cell, MineCategory& category) {
    READ_FIELDS(cell, category, minLvl, maxLvl);
    readCell(cell["success"]["reward"], category.success);
    readCell(cell["fail"]["reward"], category.fail);
}

void readCell(const Cell& cell, MineMaterialConfig& material) {
    READ_FIELDS(cell, material, type, score, mineCd, reward);
    READ_OPTIONAL_FIELDS(cell, material, source);
}

void readCell(const Cell& cell, MineBattleConfig& mine) {
    READ_FIELDS(cell, mine, scene, materials, clearReviveCdCost, reEntryCd, mineIntervalReduceOneKill,
                mineIntervalReduceOneKillFail);
    READ_OPTIONAL_FIELDS(cell, mine, battleStartTime, prepareNoticeTime, battleDuration, atkCd, reviveCd, mineInterval,
                         materialCount, categories);
}

const Table<MineBattleConfig> g_mineBattle{"xml_mineBattle", "g_mineBattle"};

}  // namespace ink
