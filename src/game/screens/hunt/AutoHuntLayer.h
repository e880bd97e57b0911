#pragma once

#include <array>

#include "game/state/FossickStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class CountField;
class Label;

/// The most hammers that the automatic run's count takes.
inline constexpr int MAX_INPUT_COUNT = 9999;

/// The automatic opening's panel over the hunt: the grow type, the grow cards, the target level, the hammers to spend
/// and what the run has spent. The run itself belongs to the board, so closing the panel does not stop it.
class AutoHuntLayer : public Dialog {
public:
    static void create();

    AutoHuntLayer();

    void refreshMsg();
    void updateHammerUplevelCard();
    /// Shows the start button again once the run has ended.
    void stop();

    Button& typeButton(GrowType type) const { return *typeButtons.at(static_cast<std::size_t>(type) - 1); }
    Button& levelButton() const { return *levelBox; }
    Button& levelChoice(int level) const { return *levelChoices.at(static_cast<std::size_t>(level - 5)); }
    CountField& countBox() const { return *pInputText; }
    Button& startButton() const { return *OkItem; }
    int chosenLevel() const { return growLevel; }

private:
    void choose(GrowType type);
    void showLevels(bool shown);
    void start();
    void showTipLayerGrow(int num);
    void begin(int num);

    GrowType growType = GrowType::Money;
    int growLevel = 5;
    std::array<Handle<Button>, 3> typeButtons;
    std::array<Handle<Button>, 6> levelChoices;
    Handle<Node> currentSelectSprite, HammerGrowCardItemSprite, moreInfoSprite;
    Handle<Button> levelBox, OkItem, stopItem, cancelItem, maxItem;
    Handle<CountField> pInputText;
    Handle<Label> playerMoneyLabel, playerGoldLabel;
};

}  // namespace ink
