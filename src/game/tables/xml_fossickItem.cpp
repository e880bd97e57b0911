/*
 * Reads the treasure hunt's maps; a prize is found by box type, then by slot.
 */
#include "game/tables/xml_fossickItem.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(FossickPrize, itemId, itemCount)
TABLE_ROW(FossickConfig, xmlBoxColor, rewardPic, rewardItem, costMoney, costGold)

const Table<FossickConfig> g_fossickItem{"xml_fossickItem", "g_fossickItem"};

}  // namespace ink
