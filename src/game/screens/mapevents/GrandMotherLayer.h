#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The granny of the main city, who asks to be helped across the bridge: a player with an evil value goes on to the
/// bridge, one without is told that she needs no help.
class GrandMotherLayer : public ModalScreen {
public:
    /// Opens it, unless it is open.
    static void show();

    GrandMotherLayer();

private:
    void helpHer();
};

}  // namespace ink
