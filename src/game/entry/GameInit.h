#pragma once

#include "game/formulas/MapIds.h"

namespace ink {

class Scene;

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

/// The alliance's panel on a city or open-map scene that is being built, for a role that has not joined one. The
/// alliance answers it in its own source file (`Answer`, entry/Navigation.h); the first scene's overlays take it.
struct AllianceChoiceOnScene {
    static constexpr const char* NAME = "the alliance's panel on a new scene";
    Scene& scene;
};

}  // namespace ink
