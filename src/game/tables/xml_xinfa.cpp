/*
 * Reads the heart methods by id, together with the advances that lie beside them in the same cell.
 */
#include "game/tables/xml_xinfa.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

List<HeartMethodStep, 0> readSteps(const Cell& columns) {
    // Appending drops the keys, so positions must run from 0 without a gap. Otherwise key 4 could
    // land at index 3 and be paired with the wrong advanced step.
    requirePositions(columns["level"], 0);
    List<HeartMethodStep, 0> steps;
    for (const auto& [step, level] : columns["level"].numbered()) {
        // The trigger is stored by column: step 2 is made of `level`, `type` and `val` at key 2.
        steps.push_back({level.as<int>(), columns["type"][step].as<int>(), columns["val"][step].as<double>()});
    }
    return steps;
}

}  // namespace

void readCell(const Cell& cell, HeartMethodConfig& method) {
    READ_FIELDS(cell, method, name, desc, quality, icon_id, model_id, price, rank, skil, xmlValue);
    method.trigger = readSteps(cell["trigger"]);
}

TABLE_ROW(HeartMethodAdvance, postid, itemid, count, description)

void readCell(const Cell& cell, HeartMethodTable& table) {
    readCell(cell, static_cast<TableMap<HeartMethodConfig>&>(table));
    READ_FIELDS(cell, table, advances);
}

const Table<HeartMethodTable> g_xinfa{"xml_xinfa", "g_xinfa"};

}  // namespace ink
