/*
 * Reads the alliance land into `g_leagueConfig`: the scenes with their transfer points and
 * figures, the alliance tasks and the rules of the seal contest. Each nested struct has a reader
 * of its own, and `LeagueConfig` at the end joins the three branches. Much of the data is read as
 * optional fields, while names, positions and the other values that the scenes and tasks rest on
 * are plain ones.
 */
#include "game/tables/xml_league.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(AllianceEntry, x, y, scene, alli_id)
TABLE_ROW(AllianceFigure, x, y, id, name, model)

void readCell(const Cell& cell, AllianceGuard& guard) {
    // The cast picks the `AllianceFigure` reader for the inherited part. Without it the call would
    // choose this same function again and recurse without end.
    readCell(cell, static_cast<AllianceFigure&>(guard));
    READ_OPTIONAL_FIELDS(cell, guard, refresh_time);
}

void readCell(const Cell& cell, AllianceSceneConfig& scene) {
    READ_FIELDS(cell, scene, name, background, entries, envoys, guards, materials, materials_value, materials_rob_cd);
    // The row holds the walk area as four loose numbers, the corner (`fx`, `fy`) and the opposite
    // corner (`ex`, `ey`), so no field macro can fill `walkBounds` by its name.
    scene.walkBounds = {cell["fx"].as<double>(), cell["fy"].as<double>(), cell["ex"].as<double>(),
                        cell["ey"].as<double>()};
    READ_OPTIONAL_FIELDS(cell, scene, map_id, materials_carry_volume, dispatchs, width, height, is_alli, enabled_pk,
                         icon, sound, mark, land_zone);
}

TABLE_ROW(AllianceDispatch, x, y, id, name, model, r)
TABLE_ROW(AllianceZone, left, top, right, bottom)

void readCell(const Cell& cell, AllianceSealReward& reward) {
    READ_OPTIONAL_FIELDS(cell, reward, id, money, gold, prestige, item);
}

void readCell(const Cell& cell, AllianceSealRewards& rewards) {
    READ_OPTIONAL_FIELDS(cell, rewards, name, desc, additionTime, allianceLeaderAddition, killManAddition,
                         allianceAddition, moneyBase, killMoneyRate, killedMoneyRate, sealMoneyRate, rewards);
}

void readCell(const Cell& cell, AllianceTaskConfig& task) {
    READ_FIELDS(cell, task, id, name, description, count, reward);
    READ_OPTIONAL_FIELDS(cell, task, track_txt, icon, target_type);
}

void readCell(const Cell& cell, AllianceTaskTable& tasks) {
    READ_FIELDS(cell, tasks, taskList);
    READ_OPTIONAL_FIELDS(cell, tasks, mission_complete, mission_delivered);
}

void readCell(const Cell& cell, AllianceSealRules& seal) {
    READ_FIELDS(cell, seal, gangMaxSealPoint);
    // A seal bar that is full at 0 points has no meaning, so such a row is refused while it is
    // read.
    cell["gangMaxSealPoint"].requirePositive();
    READ_OPTIONAL_FIELDS(cell, seal, startTime, duration, earlierNoticeTime, sealReadyCd, sealMaxReadyCd,
                         sealReadyCdAddStep, sealReadyCdDecStep, sealRate, statueMaxSealPoint, score, sealNTF,
                         sealRewards);
}

void readCell(const Cell& cell, LeagueConfig& league) {
    READ_FIELDS(cell, league, scene, tasks, seal);
    READ_OPTIONAL_FIELDS(cell, league, exit_alli_cost, exit_alli_cost_mod);
}

const Table<LeagueConfig> g_leagueConfig{"xml_league", "g_leagueConfig"};

}  // namespace ink
