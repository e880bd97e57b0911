#pragma once

#include "game/screens/bars/VipBadge.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class PictureBar;
class PictureNumber;

/// The status bar at the top left of every main scene, with the notice marquee. It follows the role by itself.
class HeroInfoLayer : public Screen {
public:
    static constexpr Size SIZE{224, 67.5};
    /// The VIP badge and the recharge button, as tall as each other, are centred 2 below the bar's foot.
    static constexpr Size RECHARGE_BUTTON{24, VipBadge::SIZE.height};
    static constexpr double VIP_BUTTONS_Y = -2;
    /// The lowest edge of what the bar draws and takes taps on: a panel under the status bar starts below it.
    static constexpr double FOOT = SCREEN.height - SIZE.height + VIP_BUTTONS_Y - VipBadge::SIZE.height / 2;
    /// Where the notice marquee ends, unless a panel hangs from the top right corner further to the left. A hundred
    /// past the bar, short of the screen's middle and a hundred: the names of the travel board's players start at 331,
    /// under the board's top, and would be covered.
    static constexpr double MARQUEE_END = SIZE.width + 100;

    explicit HeroInfoLayer(bool showVip = true, double marqueeEnd = MARQUEE_END);

private:
    void addPortrait();
    void addAmounts();
    void addButtons(bool showVip);

    void refresh(RoleValue value);
    void updateMainHeroLevelAndExp();
    void updateHeroStamina();
    void onLevelUp(int oldLevel);
    void celebrate(int oldLevel);

    Handle<Node> bar;
    Handle<Label> levelLabel, silverLabel, goldLabel, prestigeLabel, staminaLabel;
    Handle<PictureBar> expBar;
    Handle<PictureNumber> potentialDigits;
    Handle<VipBadge> vipBadge;
    Timer celebrationWait;
};

}  // namespace ink
