/*
 * Reads the leaderboards' help, where label and text are required and max may be missing.
 */
#include "game/tables/xml_rank.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, RankHelp& help) {
    READ_FIELDS(cell, help, label, text);
    READ_OPTIONAL_FIELDS(cell, help, max);
}

const Table<RankHelp> g_rank{"xml_rank", "g_rank"};

}  // namespace ink
