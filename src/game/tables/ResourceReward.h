#pragma once

#include <vector>

namespace ink {

class Cell;

struct ItemReward {
    int id{};
    int quality{};
    int count{};
    /// In quest rewards: not 0 for an item that the hero who joins after the task puts on.
    int autowearheroid{};
    /// In the travel board's and the bird hunt's drops: the item's chance; unread.
    double probability{};
};

/// The reward row of many tables. What a table leaves out is 0.
struct ResourceReward {
    double money{};
    double gold{};
    int prestige{};
    int exp{};
    int antecedent{};
    int xiuwei{};
    int stamina{};
    /// Gang contribution, however the table spells it.
    int gangcontris{};
    std::vector<ItemReward> item;
};

void readCell(const Cell& cell, ItemReward& item);
void readCell(const Cell& cell, ResourceReward& reward);

}  // namespace ink
