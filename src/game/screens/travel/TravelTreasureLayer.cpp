#include "game/screens/travel/TravelTreasureLayer.h"

#include "game/screens/travel/TravelLayer.h"
#include "game/state/ScreenTags.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10, LOOP_FRAME = 0.3, OPENING_FRAME = 0.1;
constexpr const char* LOOPING_BOX = "Effect/1320143_1";

void claimTreasure() {
    if (takeCellReward(TravelCell::GRID_TREASURE, TravelLayer::openBoard()))
        waitFor<Packet_S2C_Travel_GetGridReward>({.timeout = WAIT_SECONDS});
}

}  // namespace

void TravelTreasureLayer::show() {
    if (travelState.info && travelState.info->operate_num != 0) return showTip("TRAVEL_39");
    openScreen<TravelTreasureLayer>();
}

void TravelTreasureLayer::showGetGridRewardResult() {
    // A panel closed unopened has claimed already; the count of actions on the cell is the store's.
    if (auto* panel = findOpen<TravelTreasureLayer>()) panel->playOpening();
}

TravelTreasureLayer::TravelTreasureLayer() : Dialog(SIZE, "UI/ui_13_51.png") {
    setTag(TRAVEL_TREASURE_LAYER_TAG);
    setTitle(commonText("TRAVEL_73"));
    panel().add<Label>(commonText("TRAVEL_2"), 10).at(SIZE.width / 2, 130).wrapped(300, Align::Center);
    box = panel().add<DynamicActionSprite>(LOOPING_BOX, LOOP_FRAME).at(SIZE.width / 2, 80);
    opener = panel()
                 .add<PictureButton>(buttonPair("UI/ui_7_19"), Size{64, 24}, [this] { openBox(); })
                 .at(SIZE.width / 2, 24);
    opener->captioned(commonText("TRAVEL_72"), 11);
}

void TravelTreasureLayer::openBox() {
    opened = true;
    claimTreasure();
}

void TravelTreasureLayer::close() {
    // A treasure left unopened is claimed all the same.
    const bool claim = !opened;
    removeFromParent();
    if (claim) claimTreasure();
}

void TravelTreasureLayer::playOpening() {
    // The treasure is claimed, whichever panel asked for it: this one opens and goes, and claims nothing more.
    opened = true;
    box->play("Effect/1320143_2", playedOnce(*this, OPENING_FRAME, [this] { removeFromParent(); }));
}

const UnlistedScreen<TravelTreasureLayer> unlisted{"opens on a treasure cell of the travel board",
                                                   [] { openScreen<TravelTreasureLayer>(); }};

}  // namespace ink
