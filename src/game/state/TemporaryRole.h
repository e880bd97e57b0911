#pragma once

/// What backing out of a role creation returns to. It is kept in the preferences.
namespace ink {

/// Copies the stored server, login id and role aside; call it before they are overwritten for the new role.
/// `fromRunningGame` makes the return control lead back into that role.
void storeRoleTemporarily(bool fromRunningGame);

/// Copies them back, once. False when the creation did not begin in a running game.
bool restoreTemporaryRole();

/// A login has reached the game: there is nothing to return to.
void forgetTemporaryRole();

}  // namespace ink
