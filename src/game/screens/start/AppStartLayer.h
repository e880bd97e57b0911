#pragma once

namespace ink {

/// The start screen of this run's channel, as the rest of the game sees it.
struct AppStartLayer {
    /// Opens the screen, or logs in at once where the channel does so. `isNotLogin` keeps the channels that honour it
    /// from opening their SDK's login.
    static void show(bool isNotLogin = false);
    /// Logs the stored account in again on the stored server; only the maker's screens can.
    static void loginGame();
};

}  // namespace ink
