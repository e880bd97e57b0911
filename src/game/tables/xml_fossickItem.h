#pragma once

#include "game/tables/Table.h"

namespace ink {

struct FossickPrize {
    int itemId{};
    int itemCount{};
};

/// The treasure hunt. The first three maps go by box type, the prices by way of upgrading.
struct FossickConfig {
    /// The quality in whose colour the box is drawn.
    TableMap<int> xmlBoxColor;
    /// The prizes by slot, 1 to 16.
    TableMap<TableMap<FossickPrize>> rewardPic;
    /// The distinct item models among the prizes.
    TableMap<std::vector<int>> rewardItem;
    TableMap<double> costMoney;
    TableMap<double> costGold;
};

extern const Table<FossickConfig> g_fossickItem;

}  // namespace ink
