#pragma once

namespace ink {

struct GameInit {
    /// Ends the login: marks the player as in the game, remembers the role and opens the first scene.
    static void initData();
    /// Opens the scene of the role's map. Screens that have a scene of their own close with it.
    static void gameStart();
};

}  // namespace ink
