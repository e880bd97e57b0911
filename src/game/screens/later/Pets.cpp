/*
 * Both windows end in notBuilt under the shared name "pets".
 */
#include "game/screens/later/Pets.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void PetSuitLayer::show() {
    notBuilt("pets");
}

void CallSuitLayer::show() {
    notBuilt("pets");
}

}  // namespace ink
