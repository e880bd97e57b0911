#pragma once

#include <optional>
#include <vector>

#include "game/state/PetStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class Label;
class PetPanel;
class DynamicSprite;
class DynamicActionSprite;

/// The combat pet: its stage and figure, the panel of its level, skill and halo, and the fish that feed it, one by one
/// or all at once. The way to fishing and to the pet's suits starts here.
class PetLayer : public ModalScreen {
public:
    static void show();
    /// With fishing on top of it.
    static void showFishing();

    PetLayer();

    void close() override;

    PetPanel& panel() const { return *petPanel; }
    /// The cell of a row of the fish table, from 1.
    Button& fishCell(int row) const { return *fishCells.at(row - 1); }
    const Label& fishCount(int row) const { return *fishCounts.at(row - 1); }
    Button& autoFeedButton() const { return *autoFeed; }
    /// The outline of the fish tapped last, hidden before the first.
    const DynamicSprite& chosenFish() const { return *chosenFrame; }
    const Label& moneyLabel() const { return *money; }
    const Label& goldLabel() const { return *gold; }

    /// Redraws the money, the gold or both, after a blink.
    void updateProfit(bool isMoney, bool isGold);
    void updateFish();
    void updatePetInfo();

private:
    void addPurseAndButtons();
    void addFishGrid();
    void feedFish(int row);
    void autofeedFish();
    void gotoFishing();
    void changed(const PetChange& change);
    void showFeedResult(const PetChange& change);
    void showGrowthTips(const PetInfo& before, const PetGains& gains);
    void showFruitDetail(const Node& button);

    Handle<Label> money, gold;
    Handle<PetPanel> petPanel;
    Handle<DynamicSprite> stagePicture, chosenFrame;
    Handle<DynamicActionSprite> figure;
    Handle<Button> autoFeed;
    std::vector<Handle<Button>> fishCells;
    std::vector<Handle<Label>> fishCounts;
    /// The pet level last drawn; nothing before the first refresh.
    std::optional<int> shownPetLevel;
};

}  // namespace ink
