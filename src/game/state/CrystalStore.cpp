#include "game/state/CrystalStore.h"

#include "game/state/Notices.h"

namespace ink {

void updateCrystalByID(int kind, int change) {
    g_crystal[kind] = saturatingAdd(g_crystal[kind], change);
    if (change > 0) raiseGainTip(commonText("estate.label.crystal"), change);
}

}  // namespace ink
