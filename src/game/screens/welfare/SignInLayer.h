#pragma once

#include "game/state/RedDots.h"
#include "game/toolkit/Window.h"

namespace ink {

class ButtonHub;
struct WelfareEntry;

/// The welfare hub: a button for each reward, event and social screen that is worth opening now. It follows the red
/// dots and the online reward's countdown by itself.
class SignInLayer : public Dialog {
public:
    static void show();

    SignInLayer();

private:
    void updateBtn();
    void addButton(const WelfareEntry& entry);
    void updateBtnAction_new(ActivityButton mark, bool shown);

    Handle<ButtonHub> grid;
};

}  // namespace ink
