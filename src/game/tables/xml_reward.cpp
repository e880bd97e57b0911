/*
 * Reads the alliance rewards as plain resource rewards with two optional fields.
 */
#include "game/tables/xml_reward.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, AllianceReward& reward) {
    // The cast picks the reader of the base; without it this function would call itself endlessly.
    readCell(cell, static_cast<ResourceReward&>(reward));
    READ_OPTIONAL_FIELDS(cell, reward, comment, is_gang_add);
}

const IdTable<AllianceReward> g_rewardConfig{"xml_reward", "g_rewardConfig"};

}  // namespace ink
