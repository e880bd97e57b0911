#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;

/// Feeds items to a god weapon for experience, as many as the player types and holds.
class SacrificeDialog : public Dialog {
public:
    static void show(int godWeaponId);

    explicit SacrificeDialog(int godWeaponId);

private:
    void sacrificeFun();

    int weaponId;
    /// Taken when the dialog opens.
    int held;
    Handle<CountField> count;
};

}  // namespace ink
