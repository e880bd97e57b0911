// The hang-up screen's widgets, and the choice of the instance and the number of runs.
#include "game/formulas/instances.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/InstanceStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// The right column.
constexpr double LEFT = 293, VALUES = 347, RIGHT = 463;
constexpr Size SMALL_BUTTON{46, 20};
constexpr Color STAMINA_ENOUGH{229, 215, 54};
constexpr Color STAMINA_LACKING{255, 0, 0};

}  // namespace

Label& HangUpLayer::addField(std::string_view key, double y, double valueWidth) {
    return addHangUpField(panel(), key, {LEFT, y}, VALUES, valueWidth);
}

void HangUpLayer::addOrderForm() {
    const auto addButton = [this](std::string_view key, double y, Button::Callback onTap) -> Button& {
        return panel()
            .add<TextButton>(commonText(key), std::move(onTap), SMALL_BUTTON)
            .anchored(Anchor::Right)
            .at(RIGHT, y);
    };
    name = addField("battle.label.instance", 272, 94);
    chooseButton = panel()
                       .add<PictureButton>(buttonPair("UI/instance_choose"), Size{20, 20}, [this] { chooseInstance(); })
                       .anchored(Anchor::Right)
                       .at(RIGHT, 272);

    addField("battle.label.times", 248, 1);
    countBox = panel().add<CountField>(Size{62, 18}, 4).anchored(Anchor::Left).at(VALUES, 248).between(0, [this] {
        return affordableRuns();
    });
    countBox->changed.connect(*this, [this] { changeTimes(); });
    countBox->ended.connect(*this, [this] { typedTimes() < 1 ? initData() : changeTimes(); });
    maxButton = addButton("common.label.max", 248, [this] { setMaxTimes(); });

    stamina = addField("battle.label.consumeStamina", 226, 28);
    staminaWarning = panel().add<Label>("", 10, STAMINA_LACKING).anchored(Anchor::Right).at(RIGHT, 226).fitted(86);

    expectedTime = addField("battle.label.expectDate", 204, 66);
    accelerateButton = addButton("battle.label.accelerate", 204, [this] { killAllCDTimes(); });
}

void HangUpLayer::addHarvest() {
    addField("battle.label.harvest", 182, 1);
    Node& box = addRowPlate(panel(), {RIGHT - LEFT, 36}, {LEFT, 173});
    const auto addLine = [&box](std::string_view key, double y) -> Label& {
        box.add<Label>(commonText(key), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(8, y).fitted(68);
        return box.add<Label>("0", 10, TEXT_PLAIN).anchored(Anchor::Left).at(82, y).fitted(82);
    };
    expLabel = addLine("common.label.exp", 25);
    moneyLabel = addLine("common.label.money", 11);
}

void HangUpLayer::addHelp() {
    addHangUpHelp(panel(), "battle.label.hangUpTip", LEFT, 132, {RIGHT - LEFT, 28});
}

void HangUpLayer::chooseInstance() {
    constexpr Size BOX{RIGHT - VALUES + 4, 112};
    constexpr Size LINE{BOX.width, 14};
    if (dropDown) return closeDropDown();
    countBox->setVisible(false);
    maxButton->setEnabled(false);

    auto copies = copiesOfCity(g_leadHero.map_id);
    std::erase_if(copies, [](const StoryCopyConfig* copy) { return !completedInstance.contains(copy->id); });
    dropDown = panel().add<ColorLayer>(Color::BLACK.withAlpha(200)).sized(BOX).at(VALUES - 4, 261 - BOX.height);
    auto& list = dropDown->add<ScrollView>(BOX);
    double top = std::ssize(copies) * LINE.height;
    list.setContentSize({BOX.width, top});
    for (const StoryCopyConfig* copy : copies) {
        list.content()
            .add<WordButton>(
                copy->Name, 10, TEXT_PLAIN, [this, copy] { select(*copy); }, LINE)
            .anchored(Anchor::TopLeft)
            .at(0, top);
        top -= LINE.height;
    }
}

void HangUpLayer::closeDropDown() {
    if (!dropDown) return;
    dropDown->removeFromParent();
    countBox->setVisible(true);
    maxButton->setEnabled(true);
}

void HangUpLayer::select(const StoryCopyConfig& copy) {
    hangUpInstance = &copy;
    name->setText(copy.Name);
    closeDropDown();
    initData();
}

/// One run, or none if the stamina does not cover it.
void HangUpLayer::initData() {
    const int cost = copyStaminaCost(*hangUpInstance);
    const bool isLacking = checkStaminaIsNotEnough(cost);
    setTimes(isLacking ? 0 : 1);
    stamina->setText(std::to_string(cost));
    stamina->setColor(isLacking ? STAMINA_LACKING : STAMINA_ENOUGH);
    staminaWarning->setText(isLacking ? commonText("battle.label.staminaTip") : "");
}

void HangUpLayer::setTimes(int runs) {
    countBox->setText(std::to_string(runs));
    stamina->setText(std::to_string(std::int64_t{runs} * copyStaminaCost(*hangUpInstance)));
    setTotalTime(runs * SECONDS_PER_HANG_UP_RUN);
}

void HangUpLayer::setMaxTimes() {
    if (affordableRuns() < 1) return;
    setTimes(affordableRuns());
    stamina->setColor(STAMINA_ENOUGH);
}

void HangUpLayer::changeTimes() {
    setTimes(std::min(typedTimes(), affordableRuns()));
}

int HangUpLayer::typedTimes() const {
    return countBox->count();
}

int HangUpLayer::affordableRuns() const {
    constexpr int MOST_THAT_FIT_THE_BOX = 9999;
    const int cost = copyStaminaCost(*hangUpInstance);
    if (cost == 0) return 0;
    return std::clamp(saturatingAdd(g_leadHero.stamina_cur, g_leadHero.free_stamina) / cost, 0, MOST_THAT_FIT_THE_BOX);
}

}  // namespace ink
