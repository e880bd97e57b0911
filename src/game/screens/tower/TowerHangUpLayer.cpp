// The hang-up panel: choices and estimate, start and stop, the countdown, the acceleration and the harvest.
#include "game/screens/tower/TowerHangUpLayer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/tower.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerChoices.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{248, 296};
// The key under which `g_goldconfig` holds the price, not the price itself; `chooseCostCD`
// multiplies the looked-up value.
constexpr int ACCELERATION_PRICE = 345;
// Four digits at most, in step with `typedTimes`, which reads any longer text as 0.
constexpr std::int64_t MOST_TYPED = 9999;
constexpr Color CYAN{0, 255, 255};
constexpr Size LIST_BOX{88, 200};
constexpr double LIST_STEP = 16, HARVEST_HEIGHT = 75;
constexpr double LABEL_X = 14, FIELD_X = 110;

FloorNumber highestPassedNumber() {
    return numberOf(towerVisit ? towerVisit->passMaxFloor_idx : NO_FLOOR);
}

std::string floorText(FloorNumber number) {
    return commonText("TOWER_BATCH_5", toInt(number));
}

std::string modeText(SweepKind kind) {
    return commonText(kind == SweepKind::FloorRange ? "TOWER_BATCH_4" : "TOWER_BATCH_3");
}

/// A list of choices under a field: a choice, a touch beside it or the panel's end closes it, and then `closed` runs.
class ChoiceList : public FloatingBox {
public:
    explicit ChoiceList(std::function<void()> closed) : closed(std::move(closed)) {}

protected:
    void onExit() override {
        FloatingBox::onExit();
        // Empties `closed` before running it, so the callback runs once at most, even if the box
        // should leave again.
        if (closed) std::exchange(closed, {})();
    }

private:
    std::function<void()> closed;
};

}  // namespace

void TowerHangUpLayer::show() {
    openScreen<TowerHangUpLayer>();
}

// The order matters: `addRows` creates the labels and buttons that `applyMode` and `redraw` write
// to, so it comes before both and before the signals are connected. Start and end both begin at
// the highest passed floor, which makes the first offer a range of a single floor.
TowerHangUpLayer::TowerHangUpLayer() : Dialog(PANEL, "UI/ui_13_186.png", Z_POPUP) {
    setTitlePicture("UI/402.png");
    floorStartIndex = floorEndIndex = highestPassedNumber();
    addRows();
    applyMode(SweepKind::FloorRange);
    towerSweepChanged.connect(*this, [this] { redraw(); });
    // The progress asked for at each stop brings the resets bought meanwhile, which price the next hang-up.
    towerChanged.connect(*this, [this] { redraw(); });
    towerSweepRewarded.connect(*this, [this] { HangUpAccumulateReward(towerHangUp.gained); });
}

void TowerHangUpLayer::addRows() {
    Node& panel = this->panel();
    const auto label = [&panel](std::string_view key, double y) {
        panel.add<Label>(commonText(key), 10, TEXT_HEADING).anchored(Anchor::Left).at(LABEL_X, y).fitted(80);
    };
    label("TOWER_BATCH_0", 240);
    modeField = panel.add<Label>("", 10).at(FIELD_X + 20, 240).fitted(76);
    addDropButton({FIELD_X + 72, 240}, [this] {
        // The values 1 and 2 only tell the two entries apart inside this list; the callback turns
        // them back into a `SweepKind`.
        showChooseList({FIELD_X + 20, 230},
                       {{modeText(SweepKind::FloorRange), 1}, {modeText(SweepKind::RepeatFloor), 2}},
                       [this](int value) { applyMode(value == 1 ? SweepKind::FloorRange : SweepKind::RepeatFloor); });
    });

    startField = panel.add<Label>("", 10).at(60, 210).fitted(60);
    addDropButton({102, 210}, [this] {
        // Built at each press, so a floor passed since the panel opened is offered too.
        std::vector<std::pair<std::string, int>> floors;
        for (int number = 1; number <= toInt(highestPassedNumber()); ++number)
            floors.emplace_back(floorText(FloorNumber{number}), number);
        showChooseList({60, 200}, floors, [this](int number) {
            floorStartIndex = FloorNumber{number};
            redraw();
        });
    });
    endField = panel.add<Label>("", 10).at(160, 210).fitted(60);
    endButton = addDropButton({202, 210}, [this] {
        std::vector<std::pair<std::string, int>> floors;
        // Offers no end below the chosen start: with start 12 and highest 15 the entries are 12 to
        // 15.
        for (int number = toInt(floorStartIndex); number <= toInt(highestPassedNumber()); ++number)
            floors.emplace_back(floorText(FloorNumber{number}), number);
        showChooseList({160, 200}, floors, [this](int number) {
            floorEndIndex = FloorNumber{number};
            redraw();
        });
    });

    label("battle.label.times", 180);
    timesButton = panel.add<Button>(Size{60, 20}, [this] { editTimes(); }).at(FIELD_X, 180);
    addBacking(*timesButton, "UI/ui_13_96.png");
    // This label is also where the number of times is kept: the keypad, the max button and the
    // mode change write it, and `typedTimes` reads it back.
    timesBox = timesButton->add<Label>("1", 10).at(timesButton->size().center());
    maxButton = panel
                    .add<TextButton>(
                        commonText("common.label.max"),
                        [this] {
                            timesBox->setText(std::to_string(g_towerInfo ? g_towerInfo->rest_count : 0));
                            redraw();
                        },
                        Size{48, 20})
                    .at(FIELD_X + 62, 180);

    label("TOWER_BATCH_2", 150);
    attackText = panel.add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(FIELD_X - 30, 150).fitted(80);
    goldIcon = panel.add<DynamicSprite>("UI/ui_4_88.png").sized({14, 14}).at(FIELD_X + 62, 150);
    goldAmount = panel.add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(FIELD_X + 72, 150).fitted(50);

    label("battle.label.expectDate", 124);
    // Set going by `setCostGold` when a sweep is running. Its end calls `stopTowerSweep`, so a
    // sweep that runs out needs no press of the button.
    timeText = panel.add<CountdownLabel>(Countdown{}, 10, CYAN)
                   .anchored(Anchor::Left)
                   .at(FIELD_X - 30, 124)
                   .whenOver(stopTowerSweep)
                   .keepingStep();
    accelerateButton = panel
                           .add<TextButton>(
                               commonText("battle.label.accelerate"), [this] { chooseCostCD(); }, Size{56, 20})
                           .at(FIELD_X + 80, 124);

    label("battle.label.harvest", 104);
    harvest = panel.add<ScrollView>(Size{PANEL.width - 28, HARVEST_HEIGHT}).anchored(Anchor::BottomLeft).at(14, 24);
    startButton = panel
                      .add<TextButton>(
                          "", [this] { hangUpStart(); }, Size{64, 22})
                      .at(PANEL.width / 2, 13);
}

Button& TowerHangUpLayer::addDropButton(Point at, std::function<void()> open) {
    return panel().add<PictureButton>(buttonPair("UI/ui_7_88"), Size{16, 16}, std::move(open)).at(at);
}

void TowerHangUpLayer::showChooseList(Point at, std::vector<std::pair<std::string, int>> entries,
                                      const std::function<void(int)>& choose) {
    // Has to come before the two buttons are hidden: closing ends in `showTimes`, which would
    // bring them back in repeat mode.
    closeChooseList();
    timesButton->setVisible(false);
    maxButton->setVisible(false);
    // However the list goes, the times come back in repeat mode.
    auto& box = panel().add<ChoiceList>([layer = Handle(*this)] {
        if (layer) layer->showTimes();
    });
    box.sized(LIST_BOX).anchored(Anchor::Top).at(at).z(5);
    box.add<ColorLayer>(Color{0, 0, 0, 220}, LIST_BOX);
    auto& scroll = box.add<ScrollView>(LIST_BOX).anchored(Anchor::BottomLeft).at(0, 0);
    // The content is never lower than the box, so a short list still begins at its top. Twelve
    // entries need 16 * 12 + 4 = 196 and get 200; twenty get 324 and scroll. The rows are then
    // placed downwards from the top edge: of twenty, the first is centred at 324 - 8 - 2 = 314 and
    // the last at 10, which leaves a margin of 2 at both ends.
    const double height = std::max(LIST_BOX.height, LIST_STEP * static_cast<double>(entries.size()) + 4);
    scroll.setContentSize({LIST_BOX.width, height});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [text, value] = entries[i];
        scroll.content()
            .add<WordButton>(
                text, 10, Color::WHITE,
                [this, choose, value] {
                    closeChooseList();
                    choose(value);
                },
                Size{LIST_BOX.width, LIST_STEP})
            .at(LIST_BOX.width / 2, height - LIST_STEP * (static_cast<double>(i) + 0.5) - 2);
    }
    chooseList = box;
}

void TowerHangUpLayer::closeChooseList() {
    if (chooseList) chooseList->removeFromParent();
    // Runs even when no list was open, because `applyMode` relies on it to show or hide the times
    // for the mode just set.
    showTimes();
}

void TowerHangUpLayer::showTimes() {
    const bool repeating = floorTypeIndex == SweepKind::RepeatFloor;
    // A list may also close while the whole panel is being taken down, when these buttons may be
    // gone already, so the handles are tested first.
    if (timesButton) timesButton->setVisible(repeating);
    if (maxButton) maxButton->setVisible(repeating);
}

void TowerHangUpLayer::applyMode(SweepKind kind) {
    floorTypeIndex = kind;
    // A change of mode drops the earlier end floor, so going back to a range starts again with one
    // floor.
    floorEndIndex = floorStartIndex;
    const bool repeating = kind == SweepKind::RepeatFloor;
    // One time to begin with, or 0 when none are left or the tower's data has not arrived: `min(1,
    // 7)` gives 1, `min(1, 0)` gives 0.
    if (repeating) timesBox->setText(std::to_string(std::min(1, g_towerInfo ? g_towerInfo->rest_count : 0)));
    endField->setVisible(!repeating);
    endButton->setVisible(!repeating);
    closeChooseList();
    redraw();
}

void TowerHangUpLayer::editTimes() {
    popUpKeyboardDialog(timesBox->text(), MOST_TYPED, [this](std::int64_t typed) {
        const int held = g_towerInfo ? g_towerInfo->rest_count : 0;
        // Typing 50 with 12 left gives 12. The inner `max` keeps the upper bound from falling
        // below 0, since `std::clamp` requires bounds in order.
        timesBox->setText(std::to_string(std::clamp<std::int64_t>(typed, 0, std::max(held, 0))));
        redraw();
    });
}

// Reads the times from the label. Empty text, more than four characters or anything but digits
// counts as 0, so `std::stoi` is reached only with a number that it can convert and that fits the
// 16-bit field of the start order.
int TowerHangUpLayer::typedTimes() const {
    const std::string& text = timesBox->text();
    if (text.empty() || text.size() > 4 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(text);
}

// Brings the whole panel in line with the choices and the hang-up state. It runs after each choice
// and each tower signal, and the price, time and attacks follow last through `setCostGold`.
void TowerHangUpLayer::redraw() {
    const bool running = towerHangUp.running.has_value();
    modeField->setText(modeText(floorTypeIndex));
    startField->setText(floorText(floorStartIndex));
    endField->setText(floorText(floorEndIndex));
    startButton->caption().setText(commonText(running ? "common.label.stop" : "common.label.start"));
    accelerateButton->setVisible(running);
    setCostGold();
}

void TowerHangUpLayer::setCostGold() {
    const SweepEstimate estimate = estimateSweep(floorTypeIndex, floorStartIndex, floorEndIndex, typedTimes());
    // Only the times held to nothing write "0" back: a start floor that the table lacks leaves the box as typed.
    if (floorTypeIndex == SweepKind::RepeatFloor && estimate.attacks <= 0 && findTowerFloor(idOf(floorStartIndex)))
        timesBox->setText("0");
    // A running hang-up shows what is left of it as it was started; the choices only price the next one. The server
    // sweeps what was ordered, and the countdown's end stops it: a countdown restarted from other choices would cut
    // the sweep short, or run on after it ended, and a time or a count of those choices would not be this sweep's.
    const TowerSweep* sweep = towerHangUp.running ? &*towerHangUp.running : nullptr;
    attackText->setText(joinWords({commonText("TOWER_BATCH_6"), " ", sweep ? sweep->attacksLeft : estimate.attacks}));
    const double gold = sweep ? sweep->gold : estimate.gold;
    goldIcon->setVisible(gold > 0);
    goldAmount->setVisible(gold > 0);
    goldAmount->setText(formatWhole(gold));
    // Without a sweep the label gets an empty countdown, and the next line writes the estimated
    // duration as plain text in its place.
    timeText->restart(sweep ? sweep->timeLeft : Countdown{});
    if (!sweep) return timeText->setText(dateFormate(estimate.seconds()));
    // One that ran out as it was drawn stops as one that runs out under the count does.
    if (!sweep->timeLeft.isRunning()) stopTowerSweep();
}

// One button serves for both start and stop, and `running` decides which. A stop is only asked
// about here, while a start passes the checks below, then the question of cost, and ends in
// `startSweep`.
void TowerHangUpLayer::hangUpStart() {
    dropTowerAcceleration();
    if (towerHangUp.running) {
        return confirm(g_stopTowerHangup, commonText("TOWER_BATCH_12"), stopTowerSweep,
                       yesOrAskAgain(g_stopTowerHangup));
    }
    if (!g_towerInfo) return;
    const SweepEstimate estimate = estimateSweep(floorTypeIndex, floorStartIndex, floorEndIndex, typedTimes());
    // Tested before the attacks: with no times left the repeat count is 0 too, and the player
    // should read that the times are used up, not that nothing was chosen.
    if (g_towerInfo->rest_count <= 0) return showTip("TOWER_BATCH_7");
    if (estimate.attacks <= 0) return showTip("TOWER_BATCH_9");
    // For example, choices that come to 8 attacks are refused with 5 times left.
    if (estimate.attacks > g_towerInfo->rest_count) return showTip("TOWER_BATCH_10");

    // Repeat mode sends the start floor as both ends, because a start picked after the mode change
    // leaves `floorEndIndex` at the old floor. Floor 12 three times goes out as 12, 12, 3; a range
    // from 5 to 9 goes out as 5, 9, 1.
    const bool repeating = floorTypeIndex == SweepKind::RepeatFloor;
    const Packet_C2S_TowerHangUpStart order{floorTypeIndex, idOf(floorStartIndex),
                                            idOf(repeating ? floorStartIndex : floorEndIndex),
                                            static_cast<std::int16_t>(repeating ? typedTimes() : 1)};
    if (estimate.gold <= 0) return startSweep(order, estimate.attacks, 0);
    // The order and the estimate are copied into the action, so a yes starts exactly what was
    // priced, even if the choices or the tower's data change while the question is open.
    confirm(
        g_towerHangUpResetCostGold, commonText("TOWER_BATCH_11", formatWhole(estimate.gold)),
        [this, order, estimate] { startSweep(order, estimate.attacks, estimate.gold); },
        yesOrAskAgain(g_towerHangUpResetCostGold));
}

void TowerHangUpLayer::startSweep(const Packet_C2S_TowerHangUpStart& order, int attacks, double gold) {
    // Checked here and not before the question, since the purse may change until the player
    // answers.
    if (!canAfford(gold)) return;
    // Keeps the order with its attacks and gold while the answer is on its way; if it cannot
    // begin, nothing is sent. It must precede the wait below, whose test reads this same state.
    if (!towerHangUp.starting.begin({.order = order, .attacks = attacks, .attacksLeft = attacks, .gold = gold})) return;
    // The answer to a start that a stop overtook may come first, and it is not this one's.
    waitUntil<Packet_S2C_TowerHangUpStartResult>([] { return !towerHangUp.starting.isWaiting(); });
    send(order);
}

void TowerHangUpLayer::chooseCostCD() {
    if (!towerHangUp.running) return;
    const int left = towerHangUp.running->timeLeft.left();
    if (left <= 0) return;
    // Each started 60 is paid in full: 60 left costs one price, 61 costs two. The divisor is 60.0
    // because a whole-number division would drop the remainder before `ceil` could round it up.
    const double cost = std::ceil(left / 60.0) * g_goldconfig.at(ACCELERATION_PRICE);
    const auto accelerate = [cost] {
        // The sweep may have ended or the gold been spent while the question was open, so both are
        // tested again. The cost stays the one the player agreed to. The wait begins only once the
        // acceleration was accepted, so a refusal leaves no busy indicator behind.
        if (!towerHangUp.running || !canAfford(cost) || !accelerateTowerSweep(cost)) return;
        waitFor<Packet_S2C_TowerHangUpAccResult>();
    };
    const std::string question =
        joinWords({commonText("common.alert.askCost"), formatWhole(cost),
                   uncapitalized(commonText("common.label.gold")), commonText("common.alert.askCleanCD")});
    confirm(g_towerHangUpCleanCD, question, accelerate, yesOrAskAgain(g_towerHangUpCleanCD));
}

// Adds one batch of gains to the harvest and lays the whole list out again. Amounts of zero get no
// line, and items that the table lacks are left out.
void TowerHangUpLayer::HangUpAccumulateReward(const SweepGains& gains) {
    std::vector<TextRun> lines;
    if (gains.exp > 0)
        lines.push_back({joinWords({gains.exp, " ", uncapitalized(commonText("common.label.exp"))}), Color::GREEN});
    if (gains.money > 0)
        lines.push_back({joinWords({gains.money, " ", uncapitalized(commonText("common.label.money"))}), Color::WHITE});
    for (const SweepItem& item : gains.items) {
        if (const ItemConfig* model = g_items.find(item.id))
            lines.push_back({fmt::format("{} * {}", model->itemName, item.count), qualityColor(model->quality)});
    }
    // The newest batch goes on top; earlier ones stay below it for as long as the panel is open.
    harvestLines.insert(harvestLines.begin(), lines.begin(), lines.end());

    Node& content = harvest->content();
    content.removeAllChildren();
    const double width = harvest->width();
    double height = 0;
    // Placing takes two passes, because y counts from the bottom and the total height is known
    // only after every label is wrapped. Labels 10 and 22 high get tops 0 and 12 and a total of
    // 36, raised to 75 to fill the view; they are then set at 75 and 63.
    std::vector<std::pair<Handle<Label>, double>> placed;
    for (const TextRun& line : harvestLines) {
        auto& label = content.add<Label>(line.text, 9, line.color);
        label.wrapped(width).anchored(Anchor::TopLeft);
        placed.emplace_back(Handle<Label>(label), height);
        height += label.height() + 2;
    }
    height = std::max(height, HARVEST_HEIGHT);
    harvest->setContentSize({width, height});
    for (const auto& [label, top] : placed) label->setPosition({0, height - top});
    harvest->scrollToStart();
    redraw();
}

void TowerHangUpLayer::close() {
    if (!towerHangUp.running) {
        // Called although nothing is running, because a start may still be waiting for its answer.
        // With a sweep running, the panel goes only after a yes, and again the stop comes before
        // the removal.
        stopTowerSweep();
        return removeFromParent();
    }
    confirm(
        commonText("battle.label.stopHangUpTip"),
        [this] {
            stopTowerSweep();
            removeFromParent();
        },
        yesOrNo());
}

const UnlistedScreen<TowerHangUpLayer> unlisted{"opened from a tower floor with passed floors"};

}  // namespace ink
