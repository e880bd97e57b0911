/*
 * Reads the companions and finds one by hero id. The table wraps its lists in extra nodes that the
 * structs do not have, so the readers step through each wrapper and hand the inner cell to the
 * reader of the list.
 */
#include "game/tables/xml_herobeauty.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(BeautyModel, openlvl, quality, name, headID, modelID, picture, skillHeadID)

void readCell(const Cell& cell, BeautyAttribute& attribute) {
    READ_FIELDS(cell, attribute, id);
    // The table's name for the list differs from the member's, so it is read by hand.
    readCell(cell["textvalue"], attribute.values);
}

void readCell(const Cell& cell, BeautyTraining& training) {
    READ_FIELDS(cell, training, party);
    readCell(cell.first("percentattries")["attr"], training.percentattries);
    readCell(cell.first("attries")["attr"], training.attries);
}

void readCell(const Cell& cell, BeautyConfig& beauty) {
    READ_FIELDS(cell, beauty, id, name, defaultParty, prestige);
    readCell(cell.first("models")["model"], beauty.models);
    readCell(cell.first("feeling").first("attries")["attr"], beauty.feeling);
    readCell(cell.first("partytrainings")["trainings"], beauty.partytrainings);
}

TABLE_ROW(BeautyTable, hero)

const Table<BeautyTable> g_herobeauty{"xml_herobeauty", "g_herobeauty"};

// Searches by id because the list is ordered by position. The first match wins, and the pointer
// leads into the table itself.
const BeautyConfig* findBeautyHero(int heroId) {
    for (const BeautyConfig& hero : g_herobeauty->hero) {
        if (hero.id == heroId) return &hero;
    }
    return nullptr;
}

}  // namespace ink
