#pragma once

namespace ink {

/// Builds the estate's scene and changes the estate that it shows.
struct EstateScene {
    /// A new scene, with the own estate or the visited one of the store.
    static void enter(bool visit);
    /// The own estate in place of the one shown, on the scene that is up.
    static void showOwn();
    /// The visited estate of the store in place of the one shown.
    static void showVisit();
    /// Whether the running scene is the estate's.
    static bool isUp();
};

}  // namespace ink
