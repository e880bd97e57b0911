#pragma once

#include <string>

#include "game/state/Store.h"

namespace ink {

/// The login name of the latest login request.
inline auto& g_loginUserID = loginStore<std::string>();
inline auto& g_isFirstLoginGame = loginStore<bool>(true);
/// From the first scene of a login until the logout; a lost connection leaves it set.
inline auto& g_isLoginInGame = runStore<bool>();
/// Set with each keep-alive, cleared by its reply.
inline auto& g_keepLiveTimeOut = runStore<bool>();

}  // namespace ink
