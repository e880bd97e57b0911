/*
 * Reads the ways of taking the offline reward into `g_offlineReward`, with the limits on the
 * offline hours as optional fields.
 */
#include "game/tables/xml_offlineReward.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(OfflineRewardChoice, id, vipLvl, multiple, reward)
void readCell(const Cell& cell, OfflineRewardConfig& config) {
    READ_FIELDS(cell, config, offlineReward);
    READ_OPTIONAL_FIELDS(cell, config, minOfflineHours, maxOfflineHours);
}

const Table<OfflineRewardConfig> g_offlineReward{"xml_offlineReward", "g_offlineReward"};

}  // namespace ink
