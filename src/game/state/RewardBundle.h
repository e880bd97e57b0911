#pragma once

#include "game/tables/ResourceReward.h"

namespace ink {

/// What the reward popup lists. An amount shows when it is above 0; an item's quality of 0 means its table's.
struct RewardBundle {
    std::vector<ItemReward> item;
    double money{};
    int exp{}, antecedent{};
    double gold{};
    int xiuwei{}, prestige{}, gangContri{};
};

inline RewardBundle toRewardBundle(const ResourceReward& reward) {
    return {.item = reward.item,
            .money = reward.money,
            .exp = reward.exp,
            .antecedent = reward.antecedent,
            .gold = reward.gold,
            .xiuwei = reward.xiuwei,
            .prestige = reward.prestige,
            .gangContri = reward.gangcontris};
}

}  // namespace ink
