#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// What a combat pet adds to its owner's side. All is 0 without a pet.
struct PetBattleAttributes {
    double speed{};
};

inline PetBattleAttributes getPetPro() {
    notBuilt("pets");
    return {};
}

}  // namespace ink
