#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The castellan of the gang's city: the city war's rules or rewards, and the way to its cities.
class CastellanLayer : public Dialog {
public:
    static void show();

    CastellanLayer();

private:
    void showRules();
    void showRewards();
    void lookUp();

    Handle<Label> title, info;
    Handle<Button> rewardsButton, rulesButton;
};

}  // namespace ink
