#pragma once

#include "platform/engine/Button.h"

namespace ink {

/// Keeps at most one of its buttons selected: the last one tapped. For tab bars and grids of cells.
class InkSingleMenu : public Menu {
public:
    /// Does not run the item's callback; `Button::activate` does both.
    void singleSelectItem(const Button& item) { select(&item); }
    void clearSelectedItem() { select(nullptr); }
    Button* selectedItem() const;

private:
    void onItemTapped(Button& item) override { select(&item); }
    void select(const Button* chosen);
};

/// Its buttons let whatever lies behind them see their touches too, such as a map that can be dragged.
/// A `ScrollView` needs none: it sees every touch before its content does.
class PassMenu : public Menu {
private:
    Claim claimForItem() const override;
};

}  // namespace ink
