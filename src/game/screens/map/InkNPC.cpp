/*
 * Picks a pet sprite's animation by the pet's level or by a suit. It does not stop the sprite, so
 * a caller that wants the earlier pet gone stops it first, as `MapAvatar::showPet` does.
 */
#include "game/screens/map/InkNPC.h"

#include "game/formulas/pets.h"
#include "game/toolkit/DynamicAction.h"

namespace ink {
namespace {

void showPetModel(DynamicActionSprite& sprite, const std::string& model) {
    sprite.play("NPCModel/" + model, {.delay = 0.1});
}

}  // namespace

void InkNPC::resetSuit(DynamicActionSprite& sprite, int petId, int petLevel) {
    // Id 0 means no pet.
    const CombatPetConfig* pet = petId == 0 ? nullptr : g_combatPet->petList.find(petId);
    if (!pet) return;
    if (const std::string* model = pet->runModels.find(petStage(petLevel))) showPetModel(sprite, *model);
}

void InkNPC::dressSuit(DynamicActionSprite& sprite, int petSuitId) {
    if (const PetSuitConfig* suit = findPetSuit(petSuitId)) showPetModel(sprite, suit->run_model);
}

}  // namespace ink
