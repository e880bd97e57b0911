#pragma once

#include "game/formulas/MapIds.h"

namespace ink {

struct GameInit {
    /// Ends the login: marks the player as in the game, remembers the role and opens the first scene.
    static void initData();
    /// Opens the scene of the role's map. Screens that have a scene of their own close with it.
    static void gameStart();
};

/// The feature that shows a kind of map says in its own source file how play starts there:
///     const PlayStart startsHere{MapKind::City, [] { MainCityLayer::loadMainCity(); }};
struct PlayStart {
    PlayStart(MapKind kind, void (*start)());
};

}  // namespace ink
