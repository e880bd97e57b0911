#include "game/tables/xml_innerforce.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(InnerForceLevel, life, atk, def, knowing, crit, back, dodge, exp, roleLvlLimit)
TABLE_ROW(InnerForceRound, showLevel, changeLevel, force)
TABLE_ROW(MarrowWash, needinnerforceround, needinnerforcelvl, attries)
TABLE_ROW(InnerForceConfig, round, wash)

const Table<InnerForceConfig> g_innerforce{"xml_innerforce", "g_innerforce"};

}  // namespace ink
