#pragma once

#include <vector>

#include "game/state/PetStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class CountdownLabel;
class Label;

/// Fishing over the pet screen: a bait is chosen and fished with once or until the baits run out, while a countdown
/// shows the time the run should take. The server makes the catches; each one flies into the basket.
class FishingLayer : public ModalScreen {
public:
    static constexpr int SECONDS_PER_CATCH = 5;

    /// Opens it over the running scene, and resumes the run that went on while the player was away.
    static void show();

    FishingLayer();

    void close() override;

    bool isFishing() const { return fishing; }
    int secondsLeft() const;
    const Label* baitCount(int row) const;
    Button& onceButton() const { return *once; }
    Button& continuousButton() const { return *continuous; }
    Button& speedUpButton() const { return *speedUp; }
    const Label& countdown() const;

    /// Rewrites the bait counts of the bait panel from the item store.
    void updateBait();

private:
    void setFishingMode(bool on);
    /// The run takes `seconds`; the count is display only, as the server ends the run.
    void countDown(int seconds);
    void addBaitPanel();
    void fishingOnce();
    void fishingAllTime();
    void fishingStop();
    void fastFishing();
    void showFishingRule();
    void changed(const PetChange& change);
    void showFishingResult(const PetChange& change);

    Handle<Node> baitPanel, basket;
    std::vector<Handle<Button>> baitCells;
    std::vector<Handle<Label>> baitCounts;
    Handle<Node> chosenFrame;
    Handle<Button> once, continuous, stop, speedUp;
    Handle<CountdownLabel> timeLabel;
    int selectBaitType = 0;
    bool fishing = false;
};

/// Where the bait panel's cells go, and the middle of the first: up to three baits stand centred on the panel's
/// middle, more in a strip that scrolls sideways and shows its start.
struct BaitRow {
    Node& node;
    Point first;
};
BaitRow baitRow(Node& panel, int baits);

/// All the bait held, of every kind.
int totalBait();
/// The gold that finishing a run at once costs now.
int fastFishCost();

}  // namespace ink
