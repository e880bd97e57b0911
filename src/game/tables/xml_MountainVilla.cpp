/*
 * Reads the estate texts into nested structs, each row type through its own reader, up to the
 * single table of the estate screens.
 */
#include "game/tables/xml_MountainVilla.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(HallPriceTexts, need1, need2, tishi, updateed)
TABLE_ROW(HallConditionText, condition)
TABLE_ROW(HallLevelUpTexts, Level, MiniLevel, condition, updatecondition)
void readCell(const Cell& cell, ServantLevelTexts& texts) {
    // The cast picks the reader of the base map; without it this function would call itself
    // forever. `leading` then comes from the same cell.
    readCell(cell, static_cast<TableMap<std::string>&>(texts));
    READ_OPTIONAL_FIELDS(cell, texts, leading);
}

TABLE_ROW(EstateTexts, Result, execresult, exectip, updatelevel, Slavey_updateinfo, Slavey_info, wing,
          Slavey_roletalk_dalliance1, Slavey_roletalk_dalliance0, Slavey_roletalk_message, Slavey_roletalk_danceTimes,
          Slavey_roletalk_chat, Slavey_roletalk_fight, Slavey_roletalk_seechat)

const Table<EstateTexts> g_XmlMountainVilla{"xml_MountainVilla", "g_XmlMountainVilla"};

}  // namespace ink
