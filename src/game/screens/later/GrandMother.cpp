/*
 * Opening ends in notBuilt, under the name "timed map events".
 */
#include "game/screens/later/GrandMother.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void GrandMotherLayer::show() {
    notBuilt("timed map events");
}

}  // namespace ink
