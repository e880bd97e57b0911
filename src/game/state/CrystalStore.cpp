#include "game/state/CrystalStore.h"

#include "game/state/Notices.h"

namespace ink {

void bookCrystalByID(int kind, int change) {
    g_crystal[kind] = saturatingAdd(g_crystal[kind], change);
}

void updateCrystalByID(int kind, int change) {
    constexpr int NAMED_KIND = 1;
    bookCrystalByID(kind, change);
    // Only the crystal that everything asks for is named; a gain of another kind shows its count alone.
    if (change > 0) raiseGainTip(kind == NAMED_KIND ? commonText("estate.label.crystal") : std::string{}, change);
}

}  // namespace ink
