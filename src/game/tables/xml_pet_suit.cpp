#include "game/tables/xml_pet_suit.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(PetSuitFactors, speedpercent, attrpercent)
TABLE_ROW(PetSuitUpgrades, maxlevel, upgradeLevel)
TABLE_ROW(PetSuitConfig, id, name, color, run_model, fight_model, ui_model, sound, plus_speed, plus_skill_lvl,
          pet_need_lvl, gold, attr, upgrades, title_id)

const PetSuitConfig* findPetSuit(int suitId) {
    const PetSuitConfig* bought = g_buySuit.find(suitId);
    return bought ? bought : g_rewardSuit.find(suitId);
}

const IdTable<PetSuitConfig> g_buySuit{"xml_pet_suit", "g_buySuit"};
const IdTable<PetSuitConfig> g_rewardSuit{"xml_pet_suit", "g_rewardSuit"};

}  // namespace ink
