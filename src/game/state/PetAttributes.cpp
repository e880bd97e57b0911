/*
 * Gathers what the pet formulas need from the stores: the pet in use, the owned suits and the
 * fruits eaten. The own and the viewed player's gains both end in `petBattleGains`, while the
 * panel's figures are summed here step by step. Nothing is cached, so each call reflects the
 * stores as they stand.
 */
#include "game/state/PetAttributes.h"

#include "game/formulas/innerForce.h"
#include "game/formulas/pets.h"
#include "game/protocol/OtherPlayer.h"
#include "game/state/HeroStore.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// The lists tell the uses that remain, while the formulas take the uses made. A model listed twice
// keeps its last entry.
UsesByItem fruitUses(const std::vector<ItemUseLimit>& limits) {
    UsesByItem uses;
    for (const auto& [model, remaining] : limits) uses[model] = usesMade(model, remaining);
    return uses;
}

}  // namespace

std::map<int, int> ownPetSuitLevels() {
    std::map<int, int> levels;
    for (const OwnedPetSuit& suit : g_petSuitInfo.own_pet_suits) levels[suit.suit_id] = suit.suit_lvl;
    return levels;
}

PetBattleAttributes getPetPro() {
    const PetInfo* pet = usedPet();
    // Without a pet in use, even the owned suits add nothing.
    if (!pet) return {};
    const UsesByItem fruits = fruitUses(g_leadHero.Zhuguo);
    return petBattleGains(ownPetSuitLevels(), pet->halo_lvl, petSpeed(pet->pet_lvl, fruits), fruits);
}

PetBattleAttributes getOtherHeroPetPro(const OtherPlayerHeroes& player) {
    if (player.pet_id == 0) return {};
    std::map<int, int> suits;
    for (const auto& [suit, level] : player.pet_suit) suits[suit] = level;
    const UsesByItem fruits = fruitUses(player.Zhuguo);
    return petBattleGains(suits, player.pet_halo_lvl, fruitSpeed(fruits), fruits);
}

PetBattleAttributes petPanelSums() {
    const PetInfo* pet = usedPet();
    if (!pet) return {};
    const UsesByItem fruits = fruitUses(g_leadHero.Zhuguo);
    const PetBonus suits = petSuitsBonus(ownPetSuitLevels());
    PetBattleAttributes sums{
        .speed = petSpeed(pet->pet_lvl, fruits) + suits.speed, .lvl = suits.skillLevels, .attributes = {}};
    AttrMap raised = petHaloGains(pet->halo_lvl);
    addAttrs(raised, suits.attributes);
    // Must follow `addAttrs`: run earlier, the fruits would raise the halo's gains alone and miss
    // the suits'.
    for (auto& [attribute, value] : raised) value = petFruitGain(fruits, attribute).appliedTo(value);
    sums.attributes = raised;
    return sums;
}

}  // namespace ink
