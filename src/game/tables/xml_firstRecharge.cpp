/*
 * Reads the recharge gifts, lifting values out of nested cells into plain members of each gift.
 */
#include "game/tables/xml_firstRecharge.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(GiftAttribute, type, val)
TABLE_ROW(FirstRechargeReward, id, itemId, count, quality, attr)

void readCell(const Cell& cell, FirstRechargeGift& gift) {
    READ_FIELDS(cell, gift, above_money);
    // The struct is flatter than the table: these four values lie one level deeper, so each is
    // read by its path.
    readCell(cell["notificatioan"]["content"], gift.notificatioan);
    readCell(cell["rewards"]["reward"], gift.rewards);
    readOptionalCell(cell["rewards"]["recruitTxt"], gift.recruitTxt);
    readOptionalCell(cell["rewards"]["inPubTxt"], gift.inPubTxt);
}

TABLE_ROW(FirstRechargeTable, time)

const Table<FirstRechargeTable> g_firstRecharge{"xml_firstRecharge", "g_firstRecharge"};

}  // namespace ink
