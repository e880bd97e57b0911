#include "game/screens/bookhouse/AutoDiveBookshouseMoreLayer.h"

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

}  // namespace

AutoDiveBookshouseMoreLayer& AutoDiveBookshouseMoreLayer::create(AutoDiveBookshouseLayer& panel) {
    return runningScene().add<AutoDiveBookshouseMoreLayer>(panel).z(Z_POPUP);
}

AutoDiveBookshouseMoreLayer::AutoDiveBookshouseMoreLayer(AutoDiveBookshouseLayer& panel)
    : Dialog(SIZE),
      owner(panel),
      copy(bookHouseChoices.l_kHangupSet),
      kinds(houseResourceKinds(bookHouseChoices.l_iFloorId)) {
    setTitle(commonText("bookshouse.label.moreSet"));
    Node& on = this->panel();
    double y = SIZE.height - 32;
    for (const char* key :
         {"bookshouse.label.autoDiveTip1", "bookshouse.label.autoDiveTip2", "bookshouse.label.autoDiveTip3"}) {
        Label& hint = on.add<Label>(commonText(key), 9).anchored(Anchor::TopLeft).at(LEFT, y).wrapped(SIZE.width - 32);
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
    on.add<Label>(commonText("bookshouse.label.lotCount"), 10).anchored(Anchor::Left).at(LEFT, 36).fitted(110);
    count = on.add<CountField>(Size{50, 20}, 3).at(160, 36);
    count->between(1, MOST_COUNT);
    count->setCount(std::max(copy.iLotValue, 1));
    wheels = on.add();
    saver = on.add<TextButton>(buttonPair("UI/ui_7_9"), commonText("common.label.save"), [this] {
                  saveCallback();
              }).at(SIZE.width - 60, 36);
    updateSpecialDrawlot();
}

Node& AutoDiveBookshouseMoreLayer::specialBox() const {
    return *box;
}

void AutoDiveBookshouseMoreLayer::updateSpecialDrawlot() {
    const bool on = copy.iSpecialDrawlot == 1;
    wheels->removeAllChildren();
    state->show(on ? "UI/ui_4_152_1.png" : "UI/ui_4_152_2.png");
    count->setEnabled(on);
    count->setColor(on ? Color::WHITE : GREYED);

    copy.iSpecialDrawlotType = std::max(copy.iSpecialDrawlotType, 1);
    copy.iSpecialDrawlotValue = std::max(copy.iSpecialDrawlotValue, 1);
    const auto wheel = [this, on](std::vector<std::string> pictures, double x, int position,
                                  std::function<void(int)> onTurn) {
        wheels->add<DynamicSprite>("UI/ui_4_154.png")
            .sized(47, 47)
            .at(x + LOT_WHEEL.width / 2, WHEEL_Y + LOT_WHEEL.height / 2);
        auto& picker = wheels->add<WheelPicker>(pictures, LOT_WHEEL, position, std::move(onTurn)).at(x, WHEEL_Y);
        picker.setTurnable(on);
        picker.setGrey(!on);
        return Handle<WheelPicker>(picker);
    };
    lotKey = wheel(resourcePictures(kinds), 40, copy.iLotKey, [this](int position) { copy.iLotKey = position; });
    lotType = wheel(lotTypePictures(), 140, copy.iSpecialDrawlotType,
                    [this](int position) { copy.iSpecialDrawlotType = position; });
    lotValue = wheel(lotValuePictures(), 210, copy.iSpecialDrawlotValue,
                     [this](int position) { copy.iSpecialDrawlotValue = position; });
}

void AutoDiveBookshouseMoreLayer::saveCallback() {
    HangupWheels& set = bookHouseChoices.l_kHangupSet;
    set.iSpecialDrawlot = copy.iSpecialDrawlot;
    set.iSpecialDrawlotType = copy.iSpecialDrawlotType;
    set.iSpecialDrawlotValue = copy.iSpecialDrawlotValue;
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
