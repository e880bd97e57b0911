/*
 * Reads pet suits into two tables and looks a suit up across both.
 */
#include "game/tables/xml_pet_suit.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(PetSuitFactors, speedpercent, attrpercent)
TABLE_ROW(PetSuitUpgrades, maxlevel, upgradeLevel)
void readCell(const Cell& cell, PetSuitConfig& suit) {
    READ_FIELDS(cell, suit, id, name, color, run_model, fight_model, ui_model, sound, plus_speed, plus_skill_lvl,
                pet_need_lvl, gold, attr, upgrades, title_id);
    READ_OPTIONAL_FIELDS(cell, suit, headID, rely_id);
}

const PetSuitConfig* findPetSuit(int suitId) {
    // The bought suits come first, so they win if an id stands in both tables; an id in neither
    // gives the null of the second search.
    const PetSuitConfig* bought = g_buySuit.find(suitId);
    return bought ? bought : g_rewardSuit.find(suitId);
}

const IdTable<PetSuitConfig> g_buySuit{"xml_pet_suit", "g_buySuit"};
const IdTable<PetSuitConfig> g_rewardSuit{"xml_pet_suit", "g_rewardSuit"};

}  // namespace ink
