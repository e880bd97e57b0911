#include "game/tables/xml_NewGuidScript.h"

#include "game/tables/Cell.h"

namespace ink {

// `vx_t` and `vy_t` choose between two ways of scaling the spot, which are the same in design units.
TABLE_ROW(GuideStep, NextID, direction, ModuleTag, ModuleName, vx, vy, Caption)

const IdTable<GuideStep> g_newGuid{"xml_NewGuidScript", "g_newGuid"};

}  // namespace ink
