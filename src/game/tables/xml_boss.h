#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// A blessing reward of a boss.
struct BossBlessingItem : ItemReward {
    /// Unread, as the next two: the server draws the reward and counts the blessing points.
    double prob{};
    double blessingprob{};
    int blessingpoint{};
};

/// A boss of the ladder.
struct BossConfig {
    /// The path of its portrait.
    std::string body_id;
    /// Its row in the NPC table.
    int main_id{};
    std::string name;
    std::string desc;
    /// The item models that it can drop.
    List<int> item;
    /// The blessing rewards, of which the first is shown. Most bosses have none.
    std::vector<BossBlessingItem> specialrewards;
};

struct BossLadder {
    /// A boss's position is its id.
    List<BossConfig> bossMsg;
};

extern const Table<BossLadder> g_bossConfig;

}  // namespace ink
