#include "game/tables/xml_buffs.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

/// An effect's growth is in the field of the same name followed by "Update".
constexpr std::pair<int, std::string_view> EFFECT_FIELDS[] = {
    {0, "hurtCoefficient"},
    {1, "protectiveHeal"},
    {2, "attackPercent"},
    {3, "defensePercent"},
    {4, "fixedAttack"},
    {5, "fixedDefense"},
    {6, "knowing"},
    {7, "crit"},
    {8, "back"},
    {9, "dodge"},
    {10, "lifeRecover"},
    {11, "addanger"},
    {12, "avoidDamage"},
    {13, "guardBreakDamage"},
    {17, "innerAtk"},
    {18, "innerDef"},
    {19, "outterAtk"},
    {20, "outterDef"},
    {21, "cureAddPercent"},
    {22, "cureAddition"},
    {23, "lifeLostPercent"},
    {28, "minusCritVal"},
    {29, "minusCritPer"},
    {30, "rebound"},
    {31, "hit"},
};

}  // namespace

void readCell(const Cell& cell, BuffConfig& buff) {
    READ_FIELDS(cell, buff, buffName, buffIcon, isDizziness, specialEffect, buffinfo);

    std::map<int, BuffEffect> effects;
    for (const auto& [number, field] : EFFECT_FIELDS) {
        if (!cell[field].isPresent()) continue;
        readCell(cell[field], effects[number].value);
        readOptionalCell(cell[std::string(field) + "Update"], effects[number].growth);
    }
    buff.effects = {cell.path(), std::move(effects)};
}

const IdTable<BuffConfig> g_buffsConfig{"xml_buffs", "g_buffsConfig"};

}  // namespace ink
