#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class TouchPoint;

/// Merges two held stones of one level into one of the next, as many times as the player asks.
class SkillStoneLevelUpLayer : public Dialog {
public:
    static void show(int modelId);

    explicit SkillStoneLevelUpLayer(int stoneId);

private:
    /// A stone that describes itself when tapped; nothing for a model without a row.
    void addStoneItem(Node& parent, int stoneId, Point place);
    void upLevel(int stoneId, int count);

    int modelId;
    /// How many merges the held stones allowed when the popup opened.
    int most;
    Handle<CountField> countBox;
    Handle<TouchPoint> touches;
};

}  // namespace ink
