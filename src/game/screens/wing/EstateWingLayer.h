#pragma once

#include <array>

#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class GuestPostPicker;
class TickBox;
class WingBoxColumn;

/// The own estate's wing: four servant cards to practise with, by hand or by themselves, the practice cooldown and
/// its clearing for gold, a practice bought for gold, the crystals won, the boxes of huahun, and the guest who escorts
/// the practice.
class EstateWingLayer : public Dialog {
public:
    static constexpr Size FRAME{474, 317.5};

    /// Asks for the wing and its boxes; the wing opens on the running scene when its record comes.
    static void load();

    EstateWingLayer();
    ~EstateWingLayer() override;

    /// Where a card stands in the window, for the huahun that flies from it.
    Point cardPosition(int level) const;

protected:
    void onEnter() override;

private:
    void initUI();
    void addControls();
    void addAutoToggle();
    void addEscortPanel();
    /// The escort from the hall's guests as they stand.
    void updateEscortState();
    void updateSlaveryCardMenu();
    void createSlaveryCard(int level);
    void slaveryCardCallback(int level);
    void trainingCallback();
    void training();
    void stopTraining();
    void showTraining(bool practising);
    void clearCDCallback();
    void goldActivityCallback();
    void updateCDTime();
    void updateCrystals();

    std::array<Handle<Node>, MAX_WING_LEVEL> cards;
    Handle<Node> cardLayer;
    Handle<Button> trainingButton, stopButton, clearButton;
    Handle<TickBox> autoToggle;
    Handle<Label> costLine, cooldownTip, crystalCount;
    Handle<CountdownLabel> cooldownLine;
    Handle<WingBoxColumn> boxes;
    Handle<GuestPostPicker> escort;
    /// Practices repeat by themselves until a refusal, the stop button or the wing's closing.
    bool practising = false;
    /// Stopped or refused: the practices no longer repeat until the toggle or the training button is touched again.
    bool halted = false;
};

}  // namespace ink
