/*
 * Reads pill gains and inner force needs; every field is required.
 */
#include "game/tables/UseGain.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(UseGain, percent, value)
TABLE_ROW(InnerForceNeed, needinnerforceround, needinnerforcelvl)

}  // namespace ink
