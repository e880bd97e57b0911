/*
 * Reads the difficulties, rewards and worship settings of the hall of fame into one table.
 */
#include "game/tables/xml_pkelite.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(FameDifficulty, id, percent)
TABLE_ROW(FameReward, id, money, items)

void readCell(const Cell& cell, FameScoreReward& reward) {
    // Names the inherited id, money and items as well, because this reader does not call the one
    // of FameReward.
    READ_FIELDS(cell, reward, id, money, items, score);
    cell["score"].requirePositive();
}

void readCell(const Cell& cell, PkEliteConfig& elite) {
    READ_FIELDS(cell, elite, levels, single_rewards, pk_rewards, worshipMax, freeWorship, mapid);
    READ_OPTIONAL_FIELDS(cell, elite, worshipPercent);
}

const Table<PkEliteConfig> g_pkelite{"xml_pkelite", "g_pkelite"};

}  // namespace ink
