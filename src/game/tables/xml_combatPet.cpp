#include "game/tables/xml_combatPet.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(PetFruit, speed, attries)

void readCell(const Cell& cell, CombatPetConfig& pet) {
    READ_FIELDS(cell, pet, id, atkActiveVal, assissIcon, fightSpeeds, lvl_exp, skill_lvl, assist_lvl, attrList,
                skillList);
    READ_FIELDS(cell, pet, models, runModels, uiModels, names, sounds, descImgs, heads);
    if (pet.models.empty()) cell["models"].fail("a pet needs a first stage");
}

void readCell(const Cell& cell, CombatPetTable& table) {
    READ_OPTIONAL_FIELDS(cell, table, background);
    READ_FIELDS(cell, table, rule, name_color, evolutionTip, evolutionLimit, fruit, petList);
}

const Table<CombatPetTable> g_combatPet{"xml_combatPet", "g_combatPet"};

}  // namespace ink
