#include "game/screens/activity/ShakeBatchPanel.h"

#include <algorithm>

#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ShakeStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr Size PANEL{280, 150};
constexpr double COUNT_Y = 98;
constexpr double COST_Y = 64;
constexpr int USUAL_COUNT = 10;
constexpr int STEP = 10;

}  // namespace

ShakeBatchPanel::ShakeBatchPanel(std::function<void(int)> startBatch) : Dialog(PANEL), onStart(std::move(startBatch)) {
    setTitle(commonText("shake.label.batchShake"));
    Node& board = panel();
    board.add<Label>(commonText("shake.label.num"), 11, TEXT_PLAIN).anchored(Anchor::Left).at(14, COUNT_Y).fitted(58);
    board.add<Label>(commonText("shake.label.needGolds"), 11, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(14, COST_Y)
        .fitted(58);
    cost = board.add<IconLabel>("UI/ui_4_2.png", "", 11).at(78, COST_Y);

    countBox =
        board.add<CountField>(Size{48, 22}, 3).at(142, COUNT_Y).between(1, MAX_BATCH_SHAKES).aligned(Align::Center);
    countBox->changed.connect(*this, [this] { showCount(typedCount()); });
    countBox->ended.connect(*this, [this] { setCount(typedCount()); });
    setCount(USUAL_COUNT);

    const auto addButton = [&board](const std::string& text, Point place, double width, Button::Callback onTap) {
        board.add<TextButton>(text, std::move(onTap), Size{width, 24}).at(place);
    };
    addButton("-10", {96, COUNT_Y}, 36, [this] { setCount(typedCount() - STEP); });
    addButton("+10", {188, COUNT_Y}, 36, [this] { setCount(typedCount() + STEP); });
    addButton(commonText("common.label.max"), {238, COUNT_Y}, 54,
              [this] { setCount(g_leadHero.golds / shakePrice()); });
    addButton(commonText("shake.label.startShake"), {80, 24}, 76, [this] { start(); });
    addButton(commonText("common.label.cancel"), {200, 24}, 76, [this] { close(); });
}

int ShakeBatchPanel::typedCount() const {
    return countBox->count();
}

void ShakeBatchPanel::showCount(int count) {
    countBox->setText(std::to_string(count));
    cost->setText(formatNumber(count * shakePrice()));
}

void ShakeBatchPanel::setCount(double count) {
    showCount(floorToInt(std::clamp<double>(count, 1, MAX_BATCH_SHAKES)));
}

void ShakeBatchPanel::start() {
    const int count = std::max(typedCount(), 1);
    if (!canAfford(count * shakePrice())) return;
    close();
    onStart(count);
}

}  // namespace ink
