#include "game/tables/xml_rewardpack.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

enum class RewardPartType { Money = 1, Gold = 2, Item = 3 };

/// A step names its money and its gold once: of two rows of one, the later stands. Rows of other types name nothing
/// that a step pays.
void addPart(const Cell& part, ResourceReward& reward) {
    const int value = part["val"].as<int>();
    switch (part["type"].as<RewardPartType>()) {
        case RewardPartType::Money: reward.money = value; break;
        case RewardPartType::Gold: reward.gold = value; break;
        case RewardPartType::Item: reward.item.push_back({.id = value, .count = part["count"].as<int>()}); break;
    }
}

}  // namespace

void readCell(const Cell& cell, RewardPackStep& step) {
    READ_FIELDS(cell, step, id, val);
    for (const auto& [position, part] : cell["reward"].numbered()) addPart(part, step.reward);
}

TABLE_ROW(RewardPackChain, level)
TABLE_ROW(FaviconReward, role_level, chapter, task, rewards)

/// Each section is there only when the source has one.
void readCell(const Cell& cell, RewardPackConfig& config) {
    READ_OPTIONAL_FIELDS(cell, config, onlineReward, offlineReward, favicon_reward);
}

const Table<RewardPackConfig> g_rewardpack{"xml_rewardpack", "g_rewardpack"};

const RewardPackStep* findOnlineRewardStep(int step) {
    const RewardPackChain* chain = g_rewardpack->onlineReward.find(1);
    return chain ? chain->level.find(step) : nullptr;
}

}  // namespace ink
