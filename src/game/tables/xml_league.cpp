#include "game/tables/xml_league.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(AllianceEntry, x, y, scene, alli_id)
TABLE_ROW(AllianceFigure, x, y, id, name, model)

void readCell(const Cell& cell, AllianceSceneConfig& scene) {
    READ_FIELDS(cell, scene, map_id, name, background, entries, envoys, guards, materials, materials_value,
                materials_rob_cd);
    scene.walkBounds = {cell["fx"].as<double>(), cell["fy"].as<double>(), cell["ex"].as<double>(),
                        cell["ey"].as<double>()};
}

TABLE_ROW(AllianceTaskConfig, id, name, description, count, reward)
TABLE_ROW(AllianceTaskTable, taskList)

void readCell(const Cell& cell, AllianceSealRules& seal) {
    READ_FIELDS(cell, seal, gangMaxSealPoint);
    cell["gangMaxSealPoint"].requirePositive();
}

TABLE_ROW(LeagueConfig, scene, tasks, seal)

const Table<LeagueConfig> g_leagueConfig{"xml_league", "g_leagueConfig"};

}  // namespace ink
