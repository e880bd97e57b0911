#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The estate scene's own buttons: leave for the map, and slide the player lists in.
class EstateButtons : public Screen {
public:
    EstateButtons();

    void showMorePlayers(bool shown);

private:
    Handle<Button> morePlayers;
};

}  // namespace ink
