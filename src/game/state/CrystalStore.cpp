#include "game/state/CrystalStore.h"

#include "game/state/Notices.h"

namespace ink {

void updateCrystalByID(int kind, int change) {
    constexpr int NAMED_KIND = 1;
    g_crystal[kind] = saturatingAdd(g_crystal[kind], change);
    // Only the crystal that everything asks for is named; a gain of another kind shows its count alone.
    if (change > 0) raiseGainTip(kind == NAMED_KIND ? commonText("estate.label.crystal") : std::string{}, change);
}

}  // namespace ink
