#pragma once

#include <vector>

#include "game/screens/frame/FramePage.h"

namespace ink {

class PictureBar;
class TierMarks;
class TrainingAttributes;
struct HeroCultureSlot;

/// The three training slots: the heroes in them, their experience and tier, and training with books.
class TrainBookLayer : public FramePage {
public:
    TrainBookLayer();

private:
    void buildControls();
    void followReplies();

    void drawSlots();
    void chooseSlot(int pos);
    void updateUpItemText();
    void updateFireList();
    void updateExpAddEffect(bool levelChanged);

    void train();
    void fastTrain();
    void breakThrough();
    void openHeroList();
    void offerBooks(int itemModel, bool forBreakthrough);

    /// Null until the slots have arrived.
    const HeroCultureSlot* slot() const;

    int selected = 1;
    int drawnLevel = 0;
    Handle<Node> slotRow;
    Handle<Label> tierName, expText;
    Handle<TierMarks> marks;
    Handle<PictureBar> expBar;
    Handle<TrainingAttributes> attributes;
    Handle<Node> trainButtons;
    Handle<Button> trainDetail, fastButton, fastDetail, breakButton, breakDetail;
};

}  // namespace ink
