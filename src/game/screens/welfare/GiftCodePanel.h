#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The form that redeems a gift code. A refused code leaves it open, to be corrected.
class GiftCodePanel : public Dialog {
public:
    static void show();

    GiftCodePanel();

    /// Tells this panel from the ones opened before and after it.
    int number() const { return serial; }

private:
    void redeem();

    int serial;
    Handle<EditBox> field;
};

}  // namespace ink
