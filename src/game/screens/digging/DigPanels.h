#pragma once

#include <array>

#include "game/state/DiggingStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicSprite;
class PictureButton;

/// The colour of crystal names.
inline constexpr Color CRYSTAL_NAME{0, 255, 255};

/// The top left panel: money, gold and the three identify items. A tap lists them in a tip.
class DigPurse : public Button {
public:
    static constexpr int IDENTIFY_TYPES = 3;

    DigPurse();

    // Each amount blinks, then shows its new value.
    void updateMoney();
    void updateGold();
    void updateIdentifyItem(int identifyType);
    /// All five at once, without blinking.
    void showAll();

private:
    void blinkInto(Label& label, std::function<std::string()> amount);
    void detailInfo();

    Handle<Label> money, gold;
    std::array<Handle<Label>, IDENTIFY_TYPES> items;
};

/// The right panel: the crystal's picture, name and quality, the two identify buttons and the pick-up.
class DigCrystalPanel : public Node {
public:
    struct Actions {
        std::function<void()> identifyWithItem, identifyWithGold, pickUp;
    };

    explicit DigCrystalPanel(Actions actions);

    /// The crystal of this model, with the picture of its identify type beside the item button.
    void showCrystal(int modelId, int identifyType);
    /// An empty slot and no name.
    void setNoItem();
    void setButtonsEnabled(bool enabled);
    void setPickupEnabled(bool enabled);
    void showRestTimes(int rest);

    Button& itemButton() const { return *itemIdentify; }
    Button& goldButton() const { return *goldIdentify; }
    Button& pickupButton() const { return *pickup; }

private:
    Handle<DynamicSprite> picture, identifyType;
    Handle<Label> name, restTimes;
    Handle<PictureButton> itemIdentify, goldIdentify, pickup;
};

/// The number of identify items of a type that the player holds, in stacks that never expire.
int identifyItemCount(int identifyType);

}  // namespace ink
