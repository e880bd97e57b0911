#include "game/tables/xml_offlineReward.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(OfflineRewardChoice, id, vipLvl, multiple, reward)
TABLE_ROW(OfflineRewardConfig, offlineReward)

const Table<OfflineRewardConfig> g_offlineReward{"xml_offlineReward", "g_offlineReward"};

}  // namespace ink
