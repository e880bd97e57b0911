#include "game/screens/travel/TravelBossLayer.h"

#include <fmt/format.h>

#include "game/formulas/travelBoard.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelPanelRows.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10;
constexpr Size HEAD_FRAME{80, 80};

// An accepted attack plays its fight over the board, whatever the fight's result, also when it is answered after the
// wait gave up on the board that the player stayed on: the fight has been fought. One answered after he left the board
// plays nothing over the screen that came next, nor over the board opened since.
const bool playsFights =
    (travelChanged.connect(Owner::forever(),
                           [](const TravelChange& change) {
                               if (change.kind == TravelChange::Kind::BossAttacked &&
                                   change.result == TravelResult::Ok && change.asker.stillOn(findOpen<TravelLayer>())) {
                                   SingleBattleLayer::playReport({.id = change.report});
                               }
                           }),
     true);

void sendAttack(TravelBossAttack how) {
    if (attackBoss(how, TravelLayer::openBoard())) waitFor<Packet_S2C_Travel_AtkBoss>({.timeout = WAIT_SECONDS});
}

}  // namespace

void TravelBossLayer::show() {
    openScreen<TravelBossLayer>();
}

TravelBossLayer::TravelBossLayer() : Dialog(SIZE, "UI/ui_13_58.png") {
    setTitle(commonText("TRAVEL_49"));
    const TravelBoardCell* cell = travelState.currentCell();
    const auto& boss = cell ? cell->info.boss_info : std::nullopt;
    const TravelNpc* npc = boss ? travelGridNpc(cell->info.grid_id, boss->boss_id) : nullptr;
    auto& frame = panel().add<DynamicSprite>("UI/ui_13_560.png").sized(HEAD_FRAME).at(SIZE.width / 2, 190);
    if (npc)
        frame.add<DynamicSprite>(fmt::format("TaskHead/{}.png", npc->headID)).sized(HEAD_FRAME).at(HEAD_FRAME.center());
    panel()
        .add<Label>(commonText("TRAVEL_50", npc ? npc->name : ""), 11)
        .at(SIZE.width / 2, 126)
        .fitted(SIZE.width - 30);
    panel()
        .add<Label>(commonText("TRAVEL_51", boss ? boss->allDeadPlayerCnt : 0), 10)
        .at(SIZE.width / 2, 100)
        .fitted(SIZE.width - 30);
    // One plain attack after each arrival; then only forced ones.
    const bool plain = !travelState.info || travelState.info->operate_num == 0;
    attack = addTravelAction(panel(), plain ? "TRAVEL_52" : "TRAVEL_53",
                             [this, plain] { plain ? attackCallback() : forceAttackCallback(); });
}

void TravelBossLayer::attackCallback() {
    sendAttack(TravelBossAttack::Plain);
    removeFromParent();
}

void TravelBossLayer::forceAttackCallback() {
    const double price = travelBossAttackPrice(travelState.info ? travelState.info->forceAtkBossTimes : 0);
    const auto attackForGold = [this, price] {
        if (!canAfford(price)) return;
        sendAttack(TravelBossAttack::Forced);
        removeFromParent();
    };
    confirm(commonText("TRAVEL_54", goldAmount(price)), attackForGold, {.onNo = [this] { removeFromParent(); }});
}

const UnlistedScreen<TravelBossLayer> unlisted{"opens on a boss cell of the travel board",
                                               [] { TravelBossLayer::show(); }};

}  // namespace ink
