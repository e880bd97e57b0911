#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The form that redeems a gift code. A refused code leaves it open, to be corrected.
class GiftCodePanel : public Dialog {
public:
    static void show();

    GiftCodePanel();

private:
    void redeem();

    Handle<EditBox> field;
};

}  // namespace ink
