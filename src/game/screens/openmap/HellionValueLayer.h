#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The open map's side panel: its four switches, the evil value and the lead hero's cooldowns.
class HellionValueLayer : public Screen {
public:
    static constexpr Rect AREA{73.25, 77, 137.5, 166};

    static void show() { openScreen<HellionValueLayer>(); }

    HellionValueLayer();

private:
    Claim onTouchBegan(const Touch& touch) override;

    void addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange);
    /// Gives the value's label. Its parent is the whole line.
    Label& addLine(double y, std::string_view titleKey, Color color);
    void updateCooldowns();

    Handle<Node> panel;
    Handle<Label> fightCD, restoreCD;
};

}  // namespace ink
