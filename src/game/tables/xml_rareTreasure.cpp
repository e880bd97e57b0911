/*
 * Reads the treasures as nested rows: the table holds chapters, a chapter its treasures, and a
 * treasure the things needed in exchange.
 */
#include "game/tables/xml_rareTreasure.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(RareTreasureNeed, type, itemId, count, petSuitId, iconId, sourceTips)
TABLE_ROW(RareTreasure, itemId, rareLevel, exchangeItem)
TABLE_ROW(RareTreasureChapter, id, name, item)
TABLE_ROW(RareTreasureTable, chapter)

const Table<RareTreasureTable> g_rareTreasureConfig{"xml_rareTreasure", "g_rareTreasureConfig"};

}  // namespace ink
