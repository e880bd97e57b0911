#include "game/screens/later/Pets.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void PetLayer::show() {
    notBuilt("pets");
}

void CallSuitLayer::show() {
    notBuilt("pets");
}

void PetLayer::showFishing() {
    notBuilt("pets");
}

}  // namespace ink
