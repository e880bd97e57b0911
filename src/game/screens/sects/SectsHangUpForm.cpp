// The sect hang-up screen's widgets, and the choice of the sect, the difficulty and the number of sweeps.
#include "game/formulas/Formatting.h"
#include "game/formulas/sects.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/SectStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr double LEFT = HANG_UP_LEFT, VALUES = HANG_UP_VALUES, RIGHT = HANG_UP_RIGHT;
// The values stand further right than in the form's first plan, to give the captions room: the choosers' buttons are
// four units narrower than that plan's 110, so that they stay inside the form's frame. Their lists keep their 116 units
// and end where the column does, reaching a little over the captions' colons instead.
constexpr Size CHOOSER_BUTTON{106, 20};
constexpr Color KEYS_ENOUGH{229, 215, 54};
constexpr Color KEYS_LACKING{255, 0, 0};
constexpr Size CHOOSER{116, 123};
// Where the lists end: two units past the column, still inside the form's frame.
constexpr double CHOOSER_RIGHT = RIGHT + 2;
constexpr Color TIME_COLOR{0, 255, 255};
constexpr int SECT_CHOOSER = 1, HARD_CHOOSER = 2;

/// A hang-up takes a hard sweep's keys at every difficulty but normal, and names it hard to match: a difficulty that
/// the trials do not list, as the server may name for a hang-up that ran while away, shows what it costs.
std::string hangUpDifficultyName(int difficulty) {
    return commonText(difficulty == SECT_NORMAL ? "sects.label.normal" : "sects.label.hard");
}

}  // namespace

void SectsHangUpLayer::addOrderForm() {
    // A chooser is a drop-down button that shows what is chosen.
    const auto addChooser = [this](std::string_view key, double y, std::function<void()> onTap, Handle<Label>& shown) {
        addHangUpField(panel(), key, y, 1);
        auto& chooserButton = panel().add<PictureButton>(buttonPair("UI/ui_7_46"), CHOOSER_BUTTON, std::move(onTap));
        chooserButton.anchored(Anchor::Left).at(VALUES, y);
        shown = chooserButton.add<Label>("", 10).at(CHOOSER_BUTTON.width / 2, CHOOSER_BUTTON.height / 2).fitted(96);
        choosers.emplace_back(chooserButton);
    };
    addChooser(
        "sects.label.sects", 276, [this] { chooseInstance(); }, sectName);
    addChooser(
        "sects.label.hard1", 254, [this] { chooseHard(); }, hardName);

    order = addHangUpCount(
        panel(), 232, [this] { return affordableSweeps(); }, [this] { setMaxTimes(); }, BUTTONS.max);
    // A count typed in leaves the keys' colour as the keys or the max button last gave it.
    order.box->changed.connect(*this, [this] { setTimes(order.box->count(), false); });
    order.box->ended.connect(*this,
                             [this] { order.box->count() < 1 ? initData() : setTimes(order.box->count(), false); });

    keyCost = addHangUpField(panel(), "sects.label.costKey", 212, 100);
    expectedTime = addHangUpClock(panel(), "battle.label.expectDate", 192, 66);
    expectedTime->setColor(TIME_COLOR);
    accelerateButton = panel()
                           .add<PictureButton>(buttonPair("UI/ui_4_36"), Size{26, 20}, [this] { killAllCDTimes(); })
                           .anchored(Anchor::Right)
                           .at(RIGHT, 192);
}

void SectsHangUpLayer::addHarvest() {
    addHangUpField(panel(), "battle.label.harvest", 172, 1);
    Node& box = addRowPlate(panel(), {RIGHT - LEFT, 36}, {LEFT, 163});
    box.add<Label>(commonText("common.label.money"), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(8, 25).fitted(60);
    moneyLabel = box.add<Label>("0", 10, TEXT_PLAIN).anchored(Anchor::Left).at(74, 25).fitted(90);
    itemLabel = box.add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(8, 11).fitted(RIGHT - LEFT - 16);
}

void SectsHangUpLayer::addHelp() {
    addHangUpHelp(panel(), "sects.label.tip", LEFT, 126, {RIGHT - LEFT, 26});
}

void SectsHangUpLayer::chooseInstance() {
    const bool wasOpen = order.choices && openChooserKind == SECT_CHOOSER;
    order.closeChoices();
    if (wasOpen) return;
    HangUpCount::Choices choices;
    for (const auto& [id, sect] : g_sectsConfig->list) {
        if (SectProgress::isTheTaskPass(id, g_sectCurrentHard)) {
            choices.emplace_back(sect.name, [this, id] { selectSect(id); });
        }
    }
    openChooser(choices);
    openChooserKind = SECT_CHOOSER;
}

void SectsHangUpLayer::chooseHard() {
    const bool wasOpen = order.choices && openChooserKind == HARD_CHOOSER;
    order.closeChoices();
    if (wasOpen) return;
    HangUpCount::Choices choices;
    for (const int difficulty : {SECT_NORMAL, SECT_HARD}) {
        if (SectProgress::isTheTaskPass(g_sectSelection.hangUpSect, difficulty)) {
            choices.emplace_back(hangUpDifficultyName(difficulty), [this, difficulty] { selectHard(difficulty); });
        }
    }
    openChooser(choices);
    openChooserKind = HARD_CHOOSER;
}

void SectsHangUpLayer::openChooser(const HangUpCount::Choices& choices) {
    order.openChoices(panel(), CHOOSER, 244, 16, CHOOSER.height, choices, CHOOSER_RIGHT - CHOOSER.width);
}

void SectsHangUpLayer::selectSect(int sectId) {
    order.closeChoices();
    const SectConfig* sect = g_sectsConfig->list.find(sectId);
    if (!sect) return;
    g_sectSelection.hangUpSect = sectId;
    sectName->setText(sect->name);
    initData();
}

void SectsHangUpLayer::selectHard(int difficulty) {
    g_sectCurrentHard = difficulty;
    showHard();
}

void SectsHangUpLayer::showHard() {
    order.closeChoices();
    hardName->setText(hangUpDifficultyName(g_sectCurrentHard));
    initData();
}

/// One sweep, or none when the keys do not cover it.
void SectsHangUpLayer::initData() {
    const bool isLacking = affordableSweeps() < 1;
    setTimes(isLacking ? 0 : 1);
    startButton->setEnabled(!isLacking);
}

void SectsHangUpLayer::setTimes(int sweeps, bool recolours) {
    order.box->setCount(sweeps);
    keyCost->setText(std::to_string(std::int64_t{sweeps} * sectKeysPerRun(g_sectCurrentHard)));
    if (recolours) keyCost->setColor(sweeps > 0 ? KEYS_ENOUGH : KEYS_LACKING);
    setTotalTime(static_cast<int>(sectHangUpSeconds(sweeps)));
}

void SectsHangUpLayer::showOrdered(int sweeps) {
    setTimes(sweeps, false);
    keyCost->setColor(KEYS_ENOUGH);
}

void SectsHangUpLayer::setMaxTimes() {
    setTimes(affordableSweeps());
}

int SectsHangUpLayer::affordableSweeps() const {
    return std::min(getCurrentItemCount(SECT_KEY_ITEM) / sectKeysPerRun(g_sectCurrentHard), HANG_UP_MOST_RUNS);
}

}  // namespace ink
