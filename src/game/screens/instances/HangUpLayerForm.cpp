// The hang-up screen's widgets, and the choice of the instance and the number of runs.
#include "game/formulas/instances.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/InstanceStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr double LEFT = HANG_UP_LEFT, VALUES = HANG_UP_VALUES, RIGHT = HANG_UP_RIGHT;
constexpr Color STAMINA_ENOUGH{229, 215, 54};
constexpr Color STAMINA_LACKING{255, 0, 0};

}  // namespace

// Has to run before setRunning() and select() in the constructor, since both write to the widgets
// made here.
void HangUpLayer::addOrderForm() {
    name = addHangUpField(panel(), "battle.label.instance", 272, 84);
    // setRunning() disables whatever is in choosers, which locks the choice of instance during a
    // hang-up.
    choosers.emplace_back(
        panel()
            .add<PictureButton>(buttonPair("UI/instance_choose"), Size{20, 20}, [this] { chooseInstance(); })
            .anchored(Anchor::Right)
            .at(RIGHT, 272));

    // The limit is handed over as a function: affordableRuns() dereferences hangUpInstance, which
    // is null until select() has run, and the stamina may change while the screen is open.
    order = addHangUpCount(
        panel(), 248, [this] { return affordableRuns(); }, [this] { setMaxTimes(); });
    order.box->changed.connect(*this, [this] { changeTimes(); });
    // When typing ends on a count below 1, the form returns to its default of one run, or none
    // without stamina. Any other count is capped once more.
    order.box->ended.connect(*this, [this] { typedTimes() < 1 ? initData() : changeTimes(); });

    stamina = addHangUpField(panel(), "battle.label.consumeStamina", 226, 28);
    staminaWarning = panel().add<Label>("", 10, STAMINA_LACKING).anchored(Anchor::Right).at(RIGHT, 226).fitted(76);

    expectedTime = addHangUpClock(panel(), "battle.label.expectDate", 204, 66);
    accelerateButton =
        panel()
            .add<TextButton>(
                commonText("battle.label.accelerate"), [this] { killAllCDTimes(); }, HANG_UP_SMALL_BUTTON)
            .anchored(Anchor::Right)
            .at(RIGHT, 204);
}

void HangUpLayer::addHarvest() {
    addHangUpField(panel(), "battle.label.harvest", 182, 1);
    Node& box = addRowPlate(panel(), {RIGHT - LEFT, 36}, {LEFT, 173});
    // Returns the value's label, not the caption's, so that setHarvest() can rewrite it later.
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
    // A second press on the button closes the list instead of opening another over it.
    if (order.choices) return order.closeChoices();

    auto copies = copiesOfCity(g_leadHero.map_id);
    // Of the city's instances only those already completed can be hung up.
    std::erase_if(copies, [](const StoryCopyConfig* copy) { return !completedInstance.contains(copy->id); });
    HangUpCount::Choices choices;
    for (const StoryCopyConfig* copy : copies) choices.emplace_back(copy->Name, [this, copy] { select(*copy); });
    order.openChoices(panel(), BOX, 261, 14, 0, choices);
}

void HangUpLayer::select(const StoryCopyConfig& copy) {
    // Only the address is kept, so the config must outlive the screen. It is set first because
    // initData() works out the cost from it.
    hangUpInstance = &copy;
    name->setText(copy.Name);
    order.closeChoices();
    initData();
}

/// One run, or none if the stamina does not cover it.
void HangUpLayer::initData() {
    const int cost = copyStaminaCost(*hangUpInstance);
    const bool isLacking = checkStaminaIsNotEnough(cost);
    setTimes(isLacking ? 0 : 1);
    // Overwrites what setTimes() has just written, so that the cost of one run shows even when
    // none is affordable. With a cost of 5 and 3 stamina, setTimes(0) writes 0, and this line
    // replaces it with 5, in red.
    stamina->setText(std::to_string(cost));
    stamina->setColor(isLacking ? STAMINA_LACKING : STAMINA_ENOUGH);
    staminaWarning->setText(isLacking ? commonText("battle.label.staminaTip") : "");
}

// Keeps the box, the stamina and the expected time in step. It does not cap the runs, because
// resume() passes the server's count, which the stamina left may no longer cover. The product is
// taken in 64 bits, since such a count can reach 32767.
void HangUpLayer::setTimes(int runs) {
    order.box->setText(std::to_string(runs));
    stamina->setText(std::to_string(std::int64_t{runs} * copyStaminaCost(*hangUpInstance)));
    setTotalTime(runs * SECONDS_PER_HANG_UP_RUN);
}

void HangUpLayer::setMaxTimes() {
    // With nothing affordable, the form keeps the default and the warning that initData() gave it.
    if (affordableRuns() < 1) return;
    setTimes(affordableRuns());
    stamina->setColor(STAMINA_ENOUGH);
}

void HangUpLayer::changeTimes() {
    // If 50 is typed and 12 runs are affordable, the box goes back to 12. There is no lower limit
    // here; the box's ended handler deals with counts below 1.
    setTimes(std::min(typedTimes(), affordableRuns()));
}

int HangUpLayer::typedTimes() const {
    return order.box->count();
}

int HangUpLayer::affordableRuns() const {
    const int cost = copyStaminaCost(*hangUpInstance);
    // A cost of 0 gives no runs, which also keeps the division below from dividing by zero.
    if (cost == 0) return 0;
    // Both kinds of stamina count together, and the division drops the remainder: 45 and 10 at a
    // cost of 6 give 55 / 6 = 9 runs. The sum saturates, so two large values cannot wrap round to
    // a negative one.
    return std::clamp(saturatingAdd(g_leadHero.stamina_cur, g_leadHero.free_stamina) / cost, 0, HANG_UP_MOST_RUNS);
}

}  // namespace ink
