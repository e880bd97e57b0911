#pragma once

#include "game/tables/ResourceReward.h"

namespace ink {

struct OfflineRewardChoice;

/// The login day from which the reward after the last claimed one is due; 100 when all are claimed.
int nextLoginRewardDay(int lastClaimed);

/// The items of an offline reward. Unlike its experience and money they count every day.
std::vector<ItemReward> offlineRewardItems(const OfflineRewardChoice& choice, int days);

/// The gang contribution and prestige of the alliance's daily commission.
ResourceReward allianceCommission(double ratio);

}  // namespace ink
