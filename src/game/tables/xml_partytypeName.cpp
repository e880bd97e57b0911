/*
 * Defines the one table that gives each hero kind its name.
 */
#include "game/tables/xml_partytypeName.h"

#include "game/tables/Cell.h"

namespace ink {

const IdTable<std::string> g_kPartyTypeName{"xml_partytypeName", "g_kPartyTypeName"};

}  // namespace ink
