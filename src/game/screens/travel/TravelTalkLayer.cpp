/*
 * Opens the talk of a cell's NPC and ties its callbacks to the request that suits the cell type.
 * Each request names the open board as its asker, and a wait starts only when the sending call
 * returns true.
 */
#include "game/screens/travel/TravelTalkLayer.h"

#include "game/formulas/travelBoard.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10;

void takeEncounterReward() {
    if (takeCellReward(TravelCell::GRID_ENCOUNTER, TravelLayer::openBoard())) {
        waitFor<Packet_S2C_Travel_GetGridReward>({.timeout = WAIT_SECONDS});
    }
}

void takeGoods() {
    if (acceptGoods(TravelLayer::openBoard())) waitFor<Packet_S2C_Travel_AcceptGoods>({.timeout = WAIT_SECONDS});
}

}  // namespace

void TravelTalkLayer::show(int gridId) {
    const TravelGrid* grid = travelGrid(gridId);
    const TravelNpc* npc = grid ? grid->npc.find(1) : nullptr;
    // Covers a missing grid as well as a missing NPC, so `grid` can be read without a check in the
    // switch below. In either case no dialog opens and nothing is requested.
    if (npc == nullptr) return;
    const NpcTalk line{.head = std::to_string(npc->headID), .name = npc->name, .text = npc->dialog};
    switch (static_cast<TravelCell>(grid->type)) {
        // Whether tapped or closed, an encounter gives its reward.
        case TravelCell::GRID_ENCOUNTER:
            NPCTalkDialog::show(line, {.onContinue = takeEncounterReward, .onClose = takeEncounterReward});
            return;
        // Closing the escort master's talk only closes it.
        case TravelCell::GRID_GOODS_START: NPCTalkDialog::show(line, {.onContinue = takeGoods}); return;
        default: return;
    }
}

}  // namespace ink
