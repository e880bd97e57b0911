#include "game/screens/travel/TravelPostLayer.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/travelBoard.h"
#include "game/screens/travel/TravelPanelRows.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10, LINE_FONT = 10;
constexpr Size COIN{12, 12};

// The purchase is told while the player waits for it, and once the panel that bought has closed, as for any answer
// that comes after its panel; once he gave up waiting over that panel still open, he has gone on there, and the
// answer is booked without a tip.
const bool tellsPurchases = (travelChanged.connect(Owner::forever(),
                                                   [](const TravelChange& change) {
                                                       if (change.kind != TravelChange::Kind::InnBought) return;
                                                       if (!change.waitedFor && isStillOpen(change.asker)) return;
                                                       if (change.result == TravelResult::InnNotForSale) {
                                                           showTip("TRAVEL_81");
                                                       } else if (change.result == TravelResult::Ok) {
                                                           showTip("TRAVEL_61");
                                                       }
                                                   }),
                             true);

const InnInfo* innOf(int gridId) {
    const TravelBoardCell* cell = travelState.findCell(gridId);
    return cell && cell->info.inn_info ? &*cell->info.inn_info : nullptr;
}

std::string innName(int gridId) {
    const TravelGrid* grid = travelGrid(gridId);
    return grid && grid->obj ? grid->obj->name : std::string();
}

}  // namespace

void TravelPostLayer::show() {
    openScreen<TravelPostLayer>();
}

TravelPostLayer::TravelPostLayer() : Dialog(SIZE, "UI/ui_13_51.png") {
    gridId = travelState.info ? travelState.info->current_grid_id : 0;
    const std::string name = innName(gridId);
    const TravelGrid* grid = travelGrid(gridId);
    setTitle(name);
    panel()
        .add<Label>(commonText("TRAVEL_55", formatWhole(grid && grid->obj ? grid->obj->innTax : 0), name), LINE_FONT)
        .at(SIZE.width / 2, 136)
        .wrapped(SIZE.width - 40, Align::Center);
    holder = addTravelLine(panel(), 108, commonText("TRAVEL_56", name));
    left = addTravelLine(panel(), 88, commonText("TRAVEL_57"))
               .add<CountdownLabel>(Countdown{}, LINE_FONT)
               .anchored(Anchor::Left)
               .worded([](int seconds) { return dateFormate(seconds); });
    Node& cost = addTravelLine(panel(), 68, commonText("TRAVEL_58", name));
    cost.add<DynamicSprite>("UI/ui_4_17.png").sized(COIN).anchored(Anchor::Left);
    price = cost.add<Label>("", LINE_FONT, Color::YELLOW).anchored(Anchor::Left).at(COIN.width + 2, 0);

    const InnInfo* inn = innOf(gridId);
    if (!inn || inn->name != g_leadHero.rolename)
        buy = addTravelAction(panel(), "TRAVEL_74", [this] { buyCallback(); });
    updateInfo();

    travelChanged.connect(*this, [this](const TravelChange& change) {
        if (change.kind == TravelChange::Kind::Cell && change.gridId == gridId) updateInfo();
        // Only this inn's purchase: one answered after its time-out may come while another inn's panel is open.
        if (change.kind == TravelChange::Kind::InnBought && change.result == TravelResult::Ok &&
            change.gridId == gridId && buy) {
            buy->setVisible(false);
        }
    });
}

void TravelPostLayer::updateInfo() {
    const TravelBoardCell* cell = travelState.findCell(gridId);
    const InnInfo* inn = innOf(gridId);
    holder->removeAllChildren();
    holder->setSize({});
    if (inn && !inn->name.empty())
        addTravelHolder(*holder, inn->name, inn->innerForceLvl, inn->innerForceRound, LINE_FONT);
    shownCost = inn ? inn->buyCost : 0;
    price->setText(formatWhole(shownCost));
    // A holding that has run out keeps the countdown as it was.
    if (cell && cell->innLeft.isRunning()) left->restart(cell->innLeft);
}

void TravelPostLayer::buyCallback() {
    // The price asked is the one on the panel, as last refreshed.
    const double cost = shownCost;
    const std::string question = commonText("TRAVEL_59", amountOfUnit(cost, "common.label.money"), innName(gridId));
    confirm(question, [this, cost] {
        if (!canAffordMoney(cost)) return;
        if (cost >= g_travel->maxInnBuyCost) return showTip("TRAVEL_60");
        if (buyInn(Asker(*this))) waitFor<Packet_S2C_Travel_BuyInn>({.timeout = WAIT_SECONDS});
    });
}

const UnlistedScreen<TravelPostLayer> unlisted{"opens on an inn cell of the travel board",
                                               [] { TravelPostLayer::show(); }};

}  // namespace ink
