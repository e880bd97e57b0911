#include "game/tables/xml_reward.h"

#include "game/tables/Cell.h"

namespace ink {

const IdTable<AllianceReward> g_rewardConfig{"xml_reward", "g_rewardConfig"};

}  // namespace ink
