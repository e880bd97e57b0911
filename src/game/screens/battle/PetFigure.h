#pragma once

#include "game/screens/battle/Combatant.h"
#include "game/state/BattleFigure.h"

namespace ink {

/// A pet in a fight. It waits above its side, and pounces on the other side's front.
class PetFigure : public Combatant {
public:
    explicit PetFigure(BattlePet listed);

    const BattlePet& state() const { return pet; }
    /// A fighter of its side has struck.
    void gainActionValue();
    /// Flies out, calls `strike` as the blow lands, and `then` once it is home again.
    void pounce(Then strike, Then then);

private:
    void flyHome(const Then& then);

    BattlePet pet;
};

}  // namespace ink
