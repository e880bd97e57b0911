#pragma once

#include <map>
#include <optional>

#include "game/protocol/TowerFloors.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicSprite;
class ScrollView;
class TipLayer;

/// The floors of the tower in a list, with what each gives; the player picks one and goes there.
class TowerListLayer : public ModalScreen {
public:
    /// Opens the list, or climbs to the next floor at once when the player stands on the highest one passed.
    static void show();
    /// The way into the tower from other screens, at a floor number or at the first floor not passed.
    static void gotoFloor(std::optional<FloorNumber> number);

    TowerListLayer();

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    void crateTowerList();
    void chooseFloor(FloorId floor);
    void showFloorReward(FloorId floor);
    void enterFloor(FloorId floor);

    Handle<Node> frame, rewardPanel;
    Handle<ScrollView> rows;
    std::map<FloorId, Handle<DynamicSprite>> rowFaces;
    std::optional<FloorId> chosen;
};

}  // namespace ink
