/*
 * Keeps the set of marked buttons and tells listeners about it. The signal follows the change to
 * the set, and goes out even when the button was already in that state.
 */
#include "game/state/RedDots.h"

#include <algorithm>

namespace ink {

void updateBtnAction(ActivityButton button, bool marked) {
    if (marked) {
        g_btn_action.insert(button);
    } else {
        g_btn_action.erase(button);
    }
    btnActionChanged.emit(button, marked);
}

void updateBtnCDState() {
    btnCountdownStarted.emit();
}

bool isButtonMarked(ActivityButton button) {
    return g_btn_action.contains(button);
}

bool isGroupMarked(ButtonGroup group) {
    return std::ranges::any_of(g_btn_action, [group](ActivityButton button) { return groupOf(button) == group; });
}

}  // namespace ink
