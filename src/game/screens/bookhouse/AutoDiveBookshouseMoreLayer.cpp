/*
 * Builds the special lot's dialog and carries its settings between the panel and a private copy.
 * The tick box and the wheels write into the copy as they are used, while the count field's number
 * is read only on saving. Each change of the tick box rebuilds the wheels from the copy, so chosen
 * positions survive switching the lot off and on. Saving writes the fields to the panel and then
 * closes; closing alone drops the edits, and either way a panel that still exists is told to show
 * its run count.
 */
#include "game/screens/bookhouse/AutoDiveBookshouseMoreLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/HangupLotWheels.h"
#include "game/state/BookHouseStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/WheelPicker.h"

namespace ink {
namespace {

constexpr int MOST_COUNT = 999;
constexpr double LEFT = 16;
constexpr double WHEEL_Y = 62;
constexpr Color GREYED{128, 128, 128};
constexpr Size COUNT_FIELD{50, 20};

}  // namespace

AutoDiveBookshouseMoreLayer& AutoDiveBookshouseMoreLayer::create(AutoDiveBookshouseLayer& panel) {
    return runningScene().add<AutoDiveBookshouseMoreLayer>(panel).z(Z_POPUP);
}

AutoDiveBookshouseMoreLayer::AutoDiveBookshouseMoreLayer(AutoDiveBookshouseLayer& panel)
    : Dialog(SIZE), owner(panel), copy(panel.hangupSet()), kinds(houseResourceKinds(bookHouseChoices.l_iFloorId)) {
    setTitle(commonText("bookshouse.label.moreSet"));
    // The constructor's parameter hides the method of the same name, hence this->.
    Node& on = this->panel();
    double y = SIZE.height - 32;
    for (const char* key :
         {"bookshouse.label.autoDiveTip1", "bookshouse.label.autoDiveTip2", "bookshouse.label.autoDiveTip3"}) {
        Label& hint = on.add<Label>(commonText(key), 9).anchored(Anchor::TopLeft).at(LEFT, y).wrapped(SIZE.width - 32);
        // Wrapped hints differ in height, so the next one starts below the measured height of this
        // one.
        y -= hint.height() + 2;
    }

    on.add<Label>(commonText("bookshouse.label.specialLot"), 10, Color::YELLOW)
        .anchored(Anchor::Left)
        .at(LEFT, 128)
        .fitted(130);
    box = on.add<TickBox>(copy.iSpecialDrawlot == 1, [this](bool ticked) {
                copy.iSpecialDrawlot = ticked ? 1 : 0;
                updateSpecialDrawlot();
            }).at(170, 128);
    state = on.add<DynamicSprite>("UI/ui_4_152_2.png").sized(40, 20).at(210, 128);
    // The caption takes its edition's colon, as the dialog's other captions beside a value do.
    on.add<Label>(withColon(commonText("bookshouse.label.lotCount")), 10)
        .anchored(Anchor::Left)
        .at(LEFT, 36)
        .fitted(110);
    // White on a dark field while it may be typed in, grey while the special lot is off.
    on.add<DynamicSprite>("UI/ui_4_155.png").sized(COUNT_FIELD).at(160, 36);
    count = on.add<CountField>(COUNT_FIELD, 3).at(160, 36);
    count->between(1, MOST_COUNT);
    // A value not set yet, 0, is shown as 1, the lowest that the field takes.
    count->setCount(std::max(copy.iLotValue, 1));
    // The wheels get a node of their own, so they can be cleared and rebuilt without touching the
    // other controls.
    wheels = on.add();
    saver = on.add<TextButton>(buttonPair("UI/ui_7_9"), commonText("common.label.save"), [this] {
                  saveCallback();
              }).at(SIZE.width - 60, 36);
    // Comes after the state picture, the count field and the wheels' node are made, since it uses
    // all three.
    updateSpecialDrawlot();
}

void AutoDiveBookshouseMoreLayer::updateSpecialDrawlot() {
    const bool on = copy.iSpecialDrawlot == 1;
    wheels->removeAllChildren();
    state->show(on ? "UI/ui_4_152_1.png" : "UI/ui_4_152_2.png");
    count->setEnabled(on);
    count->bare(on ? Color::WHITE : GREYED);

    // Type and value are raised to at least 1 before their wheels are built, so an unset 0 becomes
    // 1. This touches the copy only, and iLotKey is passed on as it is.
    copy.iSpecialDrawlotType = std::max(copy.iSpecialDrawlotType, 1);
    copy.iSpecialDrawlotValue = std::max(copy.iSpecialDrawlotValue, 1);
    lotKey = addLotWheel(
        *wheels, resourcePictures(kinds), {40, WHEEL_Y}, copy.iLotKey,
        [this](int position) { copy.iLotKey = position; }, on, on);
    lotType = addLotWheel(
        *wheels, lotTypePictures(), {140, WHEEL_Y}, copy.iSpecialDrawlotType,
        [this](int position) { copy.iSpecialDrawlotType = position; }, on, on);
    lotValue = addLotWheel(
        *wheels, lotValuePictures(), {210, WHEEL_Y}, copy.iSpecialDrawlotValue,
        [this](int position) { copy.iSpecialDrawlotValue = position; }, on, on);
}

void AutoDiveBookshouseMoreLayer::saveCallback() {
    // The panel may have gone while the dialog was open; then there is nothing to write to.
    if (!owner) return close();
    HangupWheels& set = owner->hangupSet();
    set.iSpecialDrawlot = copy.iSpecialDrawlot;
    set.iSpecialDrawlotType = copy.iSpecialDrawlotType;
    set.iSpecialDrawlotValue = copy.iSpecialDrawlotValue;
    // Taken from the field, because typing does not update the copy.
    set.iLotValue = count->count();
    set.iLotKey = copy.iLotKey;
    close();
}

void AutoDiveBookshouseMoreLayer::close() {
    if (owner) owner->showRunCount(true);
    removeFromParent();
}

const UnlistedScreen<AutoDiveBookshouseMoreLayer> unlisted{"opened by the hang-up panel"};

}  // namespace ink
