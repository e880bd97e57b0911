#pragma once

#include "game/toolkit/Window.h"
#include "platform/base/Signal.h"

namespace ink {

/// Whether a fold-out menu of a scene is unfolded. Every menu starts folded.
enum class MenuState : bool { MENU_STATE_OFF = false, MENU_STATE_ON = true };

/// Where the function menu of a walkable scene stands, for the widgets that make room beside it, such as the chat
/// banner. The menu itself derives from it.
class FunctionMenuPlace : public Screen {
public:
    /// Tells whether the menu is open, and the x at which its bottom row ends on the left.
    static inline Signal<bool, double> moved;

    bool isExpanded() const { return menu_state == MenuState::MENU_STATE_ON; }
    double rowLeftEnd() const { return leftEnd; }

protected:
    double leftEnd = 0;
    MenuState menu_state = MenuState::MENU_STATE_OFF;
};

}  // namespace ink
