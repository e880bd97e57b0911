/*
 * Defines the training table, with the training items and, by position, the levels, bonuses and
 * breakthroughs.
 */
#include "game/tables/xml_training.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TrainingItemConfig, modelid, normalexp, smallcritexp, smallcritprob)
TABLE_ROW(BreakthroughConfig, needinnerforceround, needinnerforcelvl, tupoitemid, count, needrolelvel, useitemid, info,
          attries)

void readCell(const Cell& cell, BreakthroughTable& table) {
    // The breakthroughs and the `info` text share one cell, so the map part is read through the
    // base. Without the cast the call would choose this same overload and recurse without end.
    readCell(cell, static_cast<TableMap<BreakthroughConfig>&>(table));
    READ_FIELDS(cell, table, info);
}

TABLE_ROW(TrainingPositionConfig, levels, attries, breachs)
TABLE_ROW(TrainingTable, items, positions)

const Table<TrainingTable> g_training{"xml_training", "g_training"};

}  // namespace ink
