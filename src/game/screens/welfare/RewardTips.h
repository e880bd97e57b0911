#pragma once

#include <string_view>
#include <vector>

#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Label.h"

/// How the welfare screens explain a reward that is tapped.
namespace ink {

/// The lines of a tip that lists a reward, each "name * amount".
class RewardLines {
public:
    /// No line for an amount of 0.
    void addAmount(std::string_view nameKey, double amount);
    /// No line for an unknown item.
    void addItem(int modelId, int quality, int count);

    void showBeside(const Node& control) const;
    /// With its lower left corner `distance` left of the control's middle.
    void showLeftOf(const Node& control, double distance) const;

private:
    std::vector<TextRun> lines;
};

/// The hero's card for an item that stands for a hero, and the tooltip for any other. A card with an owner is its
/// child, and closes with it.
void describeRewardItem(int modelId, int quality, Node* cardOwner = nullptr);

/// A reward's icon with its count, which a tap describes as `describeRewardItem` does.
class RewardItemButton : public ItemButton {
public:
    RewardItemButton(int modelId, int quality, std::int64_t count);
    /// A hero's card is a child of `cardOwner`.
    RewardItemButton(int modelId, int quality, std::int64_t count, Node& cardOwner);
};

}  // namespace ink
