#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class IconLabel;

/// Asks how many shakes a batch is to have.
class ShakeBatchPanel : public Dialog {
public:
    /// `startBatch` gets a count that the player can pay for.
    explicit ShakeBatchPanel(std::function<void(int)> startBatch);

private:
    int typedCount() const;
    void showCount(int count);
    /// Holds it within what a batch may have.
    void setCount(double count);
    void start();

    std::function<void(int)> onStart;
    Handle<CountField> countBox;
    Handle<IconLabel> cost;
};

}  // namespace ink
