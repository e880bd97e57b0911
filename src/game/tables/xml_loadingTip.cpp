/*
 * Defines the list of loading hints, whose entries are plain strings and need no reader here.
 */
#include "game/tables/xml_loadingTip.h"

#include "game/tables/Cell.h"

namespace ink {

const Table<List<std::string>> g_loadingTipConfig{"xml_loadingTip", "g_loadingTipConfig"};

}  // namespace ink
