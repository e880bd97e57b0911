#pragma once

#include "game/state/HallOfFameStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ElitePanels;

/// The hall of fame, over the championship screen: the frame with the player's money and gold, the rules, the way to
/// the celebrities of the week and the shortcuts to the hero screens; the ladder's panels once the ladder has come.
/// It owns the hall of fame's refusals and their words.
class HallOfFameLayer : public ModalScreen {
public:
    /// The way in, from the championship screen. With the hall's function closed, a tip says so and nothing opens.
    static void load();

    HallOfFameLayer();

    enum class Purse { Money = 1, Gold = 2 };
    /// Blinks the label, then shows the value.
    void updateBenifit(Purse which, double value);

    /// Null until the ladder has come.
    ElitePanels* ladder() const { return eliteLayer.get(); }
    const Label& moneyText() const { return *moneyLabel; }
    const Label& goldText() const { return *goldLabel; }

protected:
    void onEnter() override;
    /// The championship underneath shows the money and gold that the hall has changed.
    void onExit() override;

private:
    void enterResult();
    void queryInfoResult();
    void networkError(FameRequest request, int code);
    void initBackgroundViews();
    void initBenefitBar();
    void showRules();
    void rebuildLadder();

    bool framed = false;
    Handle<Node> roleGold;
    Handle<Label> moneyLabel, goldLabel;
    Handle<ElitePanels> eliteLayer;
};

/// The bar of shortcuts to the hero screens along the bottom edge, with the chat banner's button.
void initExternalButtons(Node& layer);

/// The close button at the bottom right, which calls `onClose`.
void addFameCloseButton(Node& layer, std::function<void()> onClose);

}  // namespace ink
