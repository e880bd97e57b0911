#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
struct AvatarInfo;

/// The open map's side panel: its four switches, the evil value and the lead hero's cooldowns, which it counts down
/// itself from the map's counts.
class HellionValueLayer : public Screen {
public:
    static constexpr Rect AREA{73.25, 77, 137.5, 166};

    static void show() { openScreen<HellionValueLayer>(); }

    HellionValueLayer();

    /// The lead hero's new cooldowns, shown from the panel's next second on.
    void showCooldowns(const AvatarInfo& own);

private:
    Claim onTouchBegan(const Touch& touch) override;

    void addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange);

    Handle<Node> panel;
    Handle<CountdownLabel> fightCD, restoreCD;
};

}  // namespace ink
