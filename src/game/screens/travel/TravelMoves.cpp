#include <cmath>

#include <fmt/format.h>

#include "game/formulas/travelBoard.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/travel/TravelBossLayer.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelPostLayer.h"
#include "game/screens/travel/TravelTalkLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelChoices.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10, WALK_WAIT_SECONDS = 3;
/// Design units a second: a third of a second a cell.
constexpr double WALK_SPEED = 150;
constexpr double WALK_FRAME = 0.03, GOODS_WALK_FRAME = 0.05, GOODS_IDLE_FRAME = 0.3;
const Wait HIDDEN_WAIT{.timeout = WAIT_SECONDS, .look = ProgressHUD::Look::Hidden};

constexpr Size POPUP{323, 109.5}, NUMBER{36.5, 41};
constexpr double NUMBER_GAP = 10;

}  // namespace

TravelForcedMove::TravelForcedMove(const std::function<void(int point)>& onChosen) {
    auto& panel = add<DynamicSprite>("UI/ui_13_600.png").sized(POPUP).at(SCREEN.center());
    panel.add<CloseButton>([this] { removeFromParent(); }, CloseButton::PANEL).at(POPUP.width - 8, POPUP.height - 8);
    panel.add<Label>(commonText("TRAVEL_96", formatWhole(g_travel->resetActionCost)), 10, Color::GREEN)
        .at(POPUP.width / 2, 70)
        .fitted(POPUP.width - 40);
    const double rowWidth = 6 * NUMBER.width + 5 * NUMBER_GAP;
    for (int point = 1; point <= 6; ++point) {
        auto& number = panel.add<PictureButton>(buttonPair("UI/ui_7_160_1"), NUMBER, [this, point, onChosen] {
            removeFromParent();
            onChosen(point);
        });
        number.withPicture(fmt::format("UI/ui_7_161_2_{}.png", point));
        number.at((POPUP.width - rowWidth) / 2 + NUMBER.width / 2 + (point - 1) * (NUMBER.width + NUMBER_GAP),
                  POPUP.height / 3);
        numbers.emplace_back(number);
    }
}

const UnlistedScreen<TravelForcedMove> forcedMoveUnlisted{"opens from the travel board's forced-move button",
                                                          [] { runningScene().add<TravelForcedMove>([](int) {}); }};

void TravelLayer::rollCallback() {
    if (info().current_action_points <= 0) return showTip("TRAVEL_35");
    if (!rollDice(0, Asker(*this))) return;
    waitFor<Packet_S2C_Travel_Dice>(HIDDEN_WAIT);
    // The face is hidden while the die rolls, but kept: a refused throw shows it again as it was.
    diceFace->setVisible(false);
    diceRolling->setVisible(true);
}

void TravelLayer::forcedMoveCallback() {
    // The points come before the gold.
    if (info().current_action_points <= 0) return showTip("TRAVEL_35");
    if (!canAfford(g_travel->resetActionCost)) return;
    runningScene().add<TravelForcedMove>([board = Handle<TravelLayer>(*this)](int point) {
        if (board) board->forceMove(point);
    });
}

void TravelLayer::forceMove(int point) {
    if (rollDice(static_cast<std::int8_t>(point), Asker(*this))) waitFor<Packet_S2C_Travel_Dice>(HIDDEN_WAIT);
}

void TravelLayer::showDiceFace(int point) {
    dicePoint = point;
    diceFace->show(fmt::format("UI/szl_{}.png", point));
    diceFace->setVisible(true);
    diceRolling->setVisible(false);
}

void TravelLayer::showDiceResult(const TravelChange& change) {
    if (change.result != TravelResult::Ok) {
        // A refused throw leaves the die as it was, ready for the next.
        return showDiceFace(dicePoint > 0 ? dicePoint : randomInt(1, 6));
    }
    showDiceFace(info().current_dice_point);
    // The move follows the throw by itself, while the player waits for it. A throw answered after the wait gave up
    // leaves its point pending, as one left from an earlier visit is: the die and the dig hint show it, and the next
    // move starts with a new throw rather than walking the player off from what he went on to.
    if (!change.waitedFor) return updateDigAction();
    if (beginTravelAction(Asker(*this))) waitFor<Packet_S2C_Travel_BeginAction>({.timeout = WAIT_SECONDS});
}

void TravelLayer::showBeginActionResult(const TravelChange& change) {
    // A walk begun after its wait gave up walks all the same: the server has the player under way and lets him go on,
    // or leave, only once he has arrived.
    if (change.result != TravelResult::Ok) return;
    const Point start = mainHero->position(), end = getHeroPosition(info().current_grid_id);
    const double seconds = std::hypot(end.x - start.x, end.y - start.y) / WALK_SPEED;
    if (goodsFigure) goodsFigure->play("NPCModel/1060311", {.delay = GOODS_WALK_FRAME});
    // The walk holds the player off for a while; it is not cut short when that ends first.
    const ProgressHUD::Hold walk = busyUntilReleased({.timeout = WALK_WAIT_SECONDS, .look = ProgressHUD::Look::Hidden});
    mainHero->walkTo(
        end, seconds,
        [this, walk] {
            walk.release();
            arrive();
        },
        WALK_FRAME);
}

void TravelLayer::arrive() {
    if (goodsFigure) goodsFigure->play("NPCBody/1010311", {.delay = GOODS_IDLE_FRAME});
    if (arriveAtDestination(Asker(*this))) waitFor<Packet_S2C_Travel_ArriveDst>({.timeout = WAIT_SECONDS});
    askForCellPlayers(info().current_grid_id);
    strip->select(info().current_grid_id);
}

void TravelLayer::showArriveDstResult(const TravelChange& change) {
    if (change.result != TravelResult::Ok) return;
    updateActionPoints();
    // An arrival answered after the wait gave up is booked and counted, but tells nothing and opens no panel over what
    // the player went on to; the chest of a lap ended so waits for the board's next opening.
    if (!change.waitedFor) {
        updateDigAction();
        return resetCardNum();
    }
    if (info().current_grid_id == travelLastGridId()) {
        showTip("TRAVEL_85");
        showPassReward();
    }
    updateDigAction();
    if (typeOf(info().current_grid_id) == TravelCell::GRID_RESOURCE) {
        showTip("TRAVEL_1_1");
        resetCardNum();
    }
    showOther();
}

void TravelLayer::showOther() {
    const int here = info().current_grid_id;
    switch (typeOf(here)) {
        case TravelCell::GRID_TREASURE: return TravelTreasureLayer::show();
        case TravelCell::GRID_ENCOUNTER: return TravelTalkLayer::show(here);
        case TravelCell::GRID_MEDITATION: return TravelMeditationLayer::show(here);
        case TravelCell::GRID_BOSS: return TravelBossLayer::show();
        case TravelCell::GRID_INN: {
            TravelPostLayer::show();
            const TravelBoardCell* cell = travelState.findCell(here);
            const TravelGrid* grid = travelGrid(here);
            const auto& inn = cell ? cell->info.inn_info : std::nullopt;
            // Someone else's inn takes its toll.
            if (inn && !inn->name.empty() && inn->name != g_leadHero.rolename && grid && grid->obj) {
                showTip("TRAVEL_55_1", grid->obj->name, formatWhole(grid->obj->innTax), grid->obj->name);
            }
            return;
        }
        default: return;
    }
}

void TravelLayer::updateActionPoints() {
    actionPoints->setText(
        commonText("TRAVEL_36", static_cast<int>(info().current_action_points), g_travel->maxActionPoints));
}

void TravelLayer::addActionCallback() {
    if (info().current_action_points == g_travel->maxActionPoints) return showTip("TRAVEL_79");
    const double price = travelActionPointPrice(info().current_buy_action_times);
    payWithCardOrGold(ACTION_CARD, "TRAVEL_37_1", price, g_bTravelAddAction, [](bool withCard) {
        if (buyActionPoints(withCard ? TravelActionPurchase::Card : TravelActionPurchase::Gold)) {
            waitFor<Packet_S2C_Travel_AddActionPoint>({.timeout = WAIT_SECONDS});
        }
    });
}

}  // namespace ink
