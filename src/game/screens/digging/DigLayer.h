#pragma once

#include "game/state/DiggingStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class ClippingLayer;
class DigCrystalPanel;
class DigPurse;
class DynamicActionSprite;
class PictureNumber;

/// Crystal digging, in a scene of its own: a tap on the vein makes a crystal for money, gold or an identify item raises
/// its value through the levels, and the pick-up takes it. The server decides; the screen checks costs and animates.
class DigLayer : public ModalScreen {
public:
    /// The way in from other screens, once the function is open.
    static void loadDig();
    static void show();

    DigLayer();

    /// Leaves for the map, as the close button does.
    void close() override { closeCallback(); }

    Button& vein() const { return *veinButton; }
    DigCrystalPanel& crystalPanel() const { return *panel; }
    /// The value that the fill bar shows now, and the height of the bar.
    double shownValue() const { return rate; }
    double fillHeight() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void changed(const DiggingChange& change);
    void showQueryResult();
    void showDigResult();
    void showIdentifyResult(const DiggingChange& change);
    void showPickupResult(const DugCrystal& taken);

    void crystalCallback();
    void itemsIdentifyCallback();
    void goldIdentifyCallback();
    void pickupCallback();
    void closeCallback();

    int restTimes() const;
    bool isFull() const;
    int nextValue() const;
    void updateRestTimes();
    void updateInformation();
    void setNoItem();
    void generateGemAction(const DugCrystal& before, bool afterIdentify);
    void startRateAction(double from, double to, double full);
    void updateRate();
    void updateGemQualityAndUpDesc();
    void flyToCharacterButton(const DugCrystal& taken);
    /// The field as the store holds it, at once.
    void showField();

    Handle<Button> veinButton, characterButton;
    Handle<DynamicActionSprite> veinEffect;
    Handle<ClippingLayer> fill;
    Handle<Node> valueDisplay;
    Handle<PictureNumber> valueNumber;
    Handle<Label> growthTip, nextName;
    Handle<DigPurse> purse;
    Handle<DigCrystalPanel> panel;

    // The fill animation: the value shown, the value that it runs to and the value of a full bar.
    double rate = 0, targetRate = 0, fullRate = 0;
    Timer rateTimer;
    bool entered = false;
};

}  // namespace ink
