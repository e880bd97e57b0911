#pragma once

/// What the player sees of a lost connection, a lost network and the back key.
namespace ink {

/// Offers to reconnect or to quit. After a time in the background it reconnects without asking.
void server_closed_connect();

/// Logs in again at once, if the player is in the game. This is not the bridge's restart of the app.
void restartGame();

/// For the host to call when the device has lost its network.
void noNetwork();

/// Asks whether to quit.
void android_back();

}  // namespace ink
