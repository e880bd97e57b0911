/*
 * Neither entry point reads its arguments; both hand "alliances" to notBuilt.
 */
#include "game/screens/later/AllianceMap.h"

namespace ink {

void AllianceLayer::show(int) {
    notBuilt("alliances");
}

void AllianceLayer::loadAlliance(int, int) {
    notBuilt("alliances");
}

}  // namespace ink
