#include "game/tables/xml_buffs.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

struct EffectField {
    int number;
    std::string_view value;
    /// What each level above the first adds; none for an effect that does not grow. The anger a buff adds grows by
    /// its own amount. The source's growth columns of the crit-value cut, the rebound and the hit stay unread: the
    /// battle report fills their placeholders with the base value at every level.
    std::string_view growth;
};

constexpr EffectField EFFECT_FIELDS[] = {
    {0, "hurtCoefficient", "hurtCoefficientUpdate"},
    {1, "protectiveHeal", "protectiveHealUpdate"},
    {2, "attackPercent", "attackPercentUpdate"},
    {3, "defensePercent", "defensePercentUpdate"},
    {4, "fixedAttack", "fixedAttackUpdate"},
    {5, "fixedDefense", "fixedDefenseUpdate"},
    {6, "knowing", "knowingUpdate"},
    {7, "crit", "critUpdate"},
    {8, "back", "backUpdate"},
    {9, "dodge", "dodgeUpdate"},
    {10, "lifeRecover", "lifeRecoverUpdate"},
    {11, "addanger", "addanger"},
    {12, "avoidDamage", "avoidDamageUpdate"},
    {13, "guardBreakDamage", "guardBreakDamageUpdate"},
    {17, "innerAtk", "innerAtkUpdate"},
    {18, "innerDef", "innerDefUpdate"},
    {19, "outterAtk", "outterAtkUpdate"},
    {20, "outterDef", "outterDefUpdate"},
    {21, "cureAddPercent", "cureAddPercentUpdate"},
    {22, "cureAddition", "cureAdditionUpdate"},
    {23, "lifeLostPercent", ""},
    {28, "minusCritVal", ""},
    {29, "minusCritPer", ""},
    {30, "rebound", ""},
    {31, "hit", ""},
};

}  // namespace

void readCell(const Cell& cell, BuffConfig& buff) {
    READ_FIELDS(cell, buff, buffName, buffIcon, isDizziness, specialEffect, buffinfo);

    std::map<int, BuffEffect> effects;
    for (const EffectField& field : EFFECT_FIELDS) {
        if (!cell[field.value].isPresent()) continue;
        readCell(cell[field.value], effects[field.number].value);
        if (!field.growth.empty()) readOptionalCell(cell[field.growth], effects[field.number].growth);
    }
    buff.effects = {cell.path(), std::move(effects)};
}

const IdTable<BuffConfig> g_buffsConfig{"xml_buffs", "g_buffsConfig"};

}  // namespace ink
