#pragma once

#include "game/state/EstateShops.h"
#include "game/toolkit/Window.h"

namespace ink {

class PictureBar;

/// The title bar of the estate's shops, the blacksmith, the foundry and the workshop: level, experience, and the button
/// that buys the rest of the level. It places itself under the frame's tabs.
class ShopLevelBar : public Node {
public:
    ShopLevelBar(const EstateShop& shop, double width);

private:
    void refresh();
    bool isFull() const;
    std::string expText() const;
    void easetBuildingLevelupByGoldRequest();

    EstateShop shop;
    Handle<Label> level;
    Handle<PictureBar> bar;
    Handle<Button> goldButton;
};

}  // namespace ink
