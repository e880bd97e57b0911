/*
 * Binds the gold numbers, one per price id.
 */
#include "game/tables/xml_goldconfig.h"

#include "game/tables/Cell.h"

namespace ink {

const IdTable<double> g_goldconfig{"xml_goldconfig", "g_goldconfig"};

}  // namespace ink
