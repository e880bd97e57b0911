#pragma once

#include "platform/base/Signal.h"

/// The life of the game connection, from the stored server to the login request.
namespace ink {

/// Connects to the stored server, in place of any earlier connection, and starts the dispatcher and the keep-alive.
/// The server's gate notice then begins the login.
void connectServer();
inline Signal<> connectionBegun;

/// Connects behind the lasting indicator of a login, which the login reply or a lost connection closes.
void connectUnderLoginIndicator();
/// Connects behind the busy indicator, which the login reply or the time-out closes.
void connectAndWaitForLogin(double timeout);

/// Closes the connection and stops its timers, as a logout does. Nothing is shown.
void disconnectServer();

/// Resets the login's stores and asks to log in as the stored role. Without a stored login name nothing is sent.
void userLogin();
/// Asks for the role's record, which resets the role's stores when it comes.
void askForRoleRecord();

/// The connection is gone, or the server has not answered in time. The timers have stopped.
inline Signal<> connectionLost;

/// What the channel SDK has reported of the player.
bool isLimitedByAntiAddiction();

}  // namespace ink
