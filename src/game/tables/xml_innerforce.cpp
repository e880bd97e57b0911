/*
 * Reads the inner force table: the rounds with their levels, the marrow-wash pills and the kinds
 * of practice, which meet in `g_innerforce`.
 */
#include "game/tables/xml_innerforce.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(InnerForceLevel, life, atk, def, knowing, crit, back, dodge, exp, roleLvlLimit)
TABLE_ROW(InnerForceRound, showLevel, changeLevel, force)
void readCell(const Cell& cell, MarrowWash& wash) {
    // The two `needinnerforce...` fields are members of the base `InnerForceNeed`, filled here
    // through the derived type.
    READ_FIELDS(cell, wash, needinnerforceround, needinnerforcelvl, attries);
    READ_OPTIONAL_FIELDS(cell, wash, needrolelvl);
}

TABLE_ROW(InnerForcePractice, cost, rewardExp, crit, critAdd, costSplit, costStep, costMax)

void readCell(const Cell& cell, InnerForceConfig& force) {
    READ_FIELDS(cell, force, round, wash);
    READ_OPTIONAL_FIELDS(cell, force, practice);
}

const Table<InnerForceConfig> g_innerforce{"xml_innerforce", "g_innerforce"};

}  // namespace ink
