#include "game/formulas/travelBoard.h"

#include <algorithm>
#include <iterator>

#include "platform/net/ProtocolPacket.h"

namespace ink {
namespace {

TravelCell cellTypeInTable(int gridId) {
    const TravelGrid* grid = travelGrid(gridId);
    if (grid == nullptr) throw WireError("the board has no cell " + std::to_string(gridId));
    return static_cast<TravelCell>(grid->type);
}

// A cell's record is as long as its type makes it, and only the rule table knows the type.
const bool cellTypesKnown = (travelCellTypeOf = cellTypeInTable, true);

}  // namespace

double travelActionPointPrice(int purchasesMade) {
    return std::min(g_travel->addActionCost + purchasesMade * g_travel->addActionCostStep, g_travel->addActionCostMax);
}

double travelBossAttackPrice(int attacksBought) {
    return std::min(g_travel->forceAtkBossCost + attacksBought * g_travel->atkBossCostStep, g_travel->atkBossCostMax);
}

int meditationReward(const TravelGrid& grid) {
    return g_travel->rewards.at(grid.rewardsId).reward.at(1).antecedent;
}

const TravelGrid* travelGrid(int gridId) {
    return g_travel->grids.grid.find(gridId);
}

const TravelNpc* travelGridNpc(int gridId, int npcIndex) {
    const TravelGrid* grid = travelGrid(gridId);
    if (grid == nullptr || npcIndex < 1) return nullptr;
    // The NPCs are keyed by id; the server counts them in the table's order.
    auto npc = grid->npc.begin();
    for (int position = 1; npc != grid->npc.end(); ++npc, ++position) {
        if (position == npcIndex) return &npc->second;
    }
    return nullptr;
}

int travelLastGridId() {
    return g_travel->grids.grid.lastPosition();
}

double calcTravelDlgRewardMoney(double role_lvl, double /*map_lvl*/) {
    return role_lvl / 10 * 500;
}

double calcTravelDlgPunishMoney(double role_lvl, double map_lvl) {
    return role_lvl * map_lvl;
}

double calcTravelFightDecLife(double rest_life, double max_life, double dec_percent) {
    return (max_life - rest_life) * 100 / max_life / dec_percent;
}

}  // namespace ink
