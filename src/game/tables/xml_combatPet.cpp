/*
 * Reads the combat pet's table: the fruits that feed it, the pets with their lists by level and by
 * evolution stage, and the texts of its screens.
 */
#include "game/tables/xml_combatPet.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, PetFruit& fruit) {
    READ_FIELDS(cell, fruit, speed, attries);
    READ_OPTIONAL_FIELDS(cell, fruit, needinnerforceround, needinnerforcelvl, needrolelvl);
}

void readCell(const Cell& cell, CombatPetOpening& opening) {
    READ_OPTIONAL_FIELDS(cell, opening, id, chapter_id, task_id, value);
}

void readCell(const Cell& cell, CombatPetConditions& conditions) {
    // The openings and `comment` share one cell. The cast chooses the map's reader; a call with
    // `conditions` itself would come back here without end.
    readCell(cell, static_cast<TableMap<CombatPetOpening>&>(conditions));
    READ_OPTIONAL_FIELDS(cell, conditions, comment);
}

void readCell(const Cell& cell, CombatPetConfig& pet) {
    READ_FIELDS(cell, pet, id, atkActiveVal, assissIcon, fightSpeeds, lvl_exp, skill_lvl, assist_lvl, attrList,
                skillList);
    // These lists run by evolution stage and belong together: one index picks a stage's model,
    // name, sound and portrait.
    READ_FIELDS(cell, pet, models, runModels, uiModels, names, sounds, descImgs, heads);
    READ_OPTIONAL_FIELDS(cell, pet, initActiveVal, bodyPics, lvl_exp_name, skill_lvl_name, assist_lvl_name,
                         assist_attr_name, fightSpeeds_name, critPer_name, critVal_name, critPer, critVal, condition);
    // A pet without models is refused here, while the table is read, so that the first stage has a
    // model to show.
    if (pet.models.empty()) cell["models"].fail("a pet needs a first stage");
}

void readCell(const Cell& cell, CombatPetTable& table) {
    READ_OPTIONAL_FIELDS(cell, table, background, evolutionPerLevel);
    READ_FIELDS(cell, table, rule, name_color, evolutionTip, evolutionLimit, fruit, petList);
}

const Table<CombatPetTable> g_combatPet{"xml_combatPet", "g_combatPet"};

}  // namespace ink
