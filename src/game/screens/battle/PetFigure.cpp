/*
 * Moves a pet through its pounce and keeps its action value, which grows by 1 per gain and pays 10
 * per pounce. Each change is reported with `changed`.
 */
#include "game/screens/battle/PetFigure.h"

#include "game/screens/battle/BattleStage.h"
#include "game/toolkit/Sound.h"

namespace ink {
namespace {

constexpr double IDLE_FRAME_SECONDS = 0.1;
constexpr int POUNCE_COST = 10;
constexpr int MIDDLE_OF_FRONT = 2;

}  // namespace

PetFigure::PetFigure(BattlePet listed)
    : Combatant(sideOfPetSlot(listed.slot), listed.model, PET_FORMATION_POSITION(sideOfPetSlot(listed.slot))),
      pet(std::move(listed)) {
    setZOrder(Z_PET);
    idle(IDLE_FRAME_SECONDS);
}

void PetFigure::gainActionValue() {
    ++pet.value;
    changed.emit();
}

void PetFigure::pounce(Then strike, Then then) {
    pet.value -= POUNCE_COST;
    changed.emit();
    // An attacker's pet skips the first POSITIONS_PER_SIDE places and so lands on the defenders'
    // place 2; a defender's pet goes to place 2 itself.
    const int prey = MIDDLE_OF_FRONT + (side() == BattleSide::Attacker ? POSITIONS_PER_SIDE : 0);
    setZOrder(fighterOrder(prey));
    runWith(moveTo(RUN_SECONDS, NPC_FORMATION_POSITION(prey)),
            [this, strike = std::move(strike), then = std::move(then)] {
                // The sound and `strike` follow as soon as the swing has begun; the flight home
                // waits for its end.
                swing([=, this] { flyHome(then); });
                playEffectSound(pet.sound);
                strike();
            });
}

void PetFigure::flyHome(const Then& then) {
    runWith(moveTo(RUN_SECONDS, home), [=, this] {
        setZOrder(Z_PET);
        idle(IDLE_FRAME_SECONDS);
        then();
    });
}

}  // namespace ink
