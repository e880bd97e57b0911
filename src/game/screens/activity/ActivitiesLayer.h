#pragma once

#include "game/state/RedDots.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The activity bar at the top right of the main scenes. It follows the red dots by itself.
class ActivitiesLayer : public Screen {
public:
    static void addTo(Scene& scene) { scene.add<ActivitiesLayer>(); }

    /// Where the button lies that a group's red dots collect under.
    static constexpr Point placeOf(ButtonGroup group) { return slot(group == ButtonGroup::Welfare ? 0 : 1); }

    ActivitiesLayer();

    /// Follows a change of the role's recharge status.
    void updateRechargeBtn();

private:
    /// Counted leftwards from 0.
    static constexpr Point slot(int index) { return {SCREEN.width - 90 - 45.0 * index, SCREEN.height - 25}; }

    void addGroupButton(ButtonGroup group, int icon, const std::string& word, Button::Callback open);
    void addRechargeBtn(bool isFirst);
    void updateCDState();

    Handle<Button> firstRecharge;
    /// The end of the online reward's wait. Each bar has its own, so one that fades out cannot stop that of the next
    /// scene.
    CountdownEnd onlineRewardDue;
};

}  // namespace ink
