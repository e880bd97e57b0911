#pragma once

#include <string>

#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The login name of the latest login request.
inline auto& g_loginUserID = loginStore<std::string>();
/// The logins sent on this connection and not answered yet, oldest first. An answer that nobody asked for changes
/// nothing. The server answers each login, a refusal too, in the order they were sent; a login sent again once the
/// last one's wait gave up (another role picked in the chooser) therefore gets its own answer after the earlier one's.
/// It outlives the login stores, which each login request starts afresh, and a new connection starts it afresh.
inline auto& pendingLogin = runStore<PendingRequestQueue<Packet_C2S_Login>>();
/// The server has answered the pending login.
inline Signal<const Packet_S2C_LoginResult&> loginAnswered;
/// The name that the server made up last for a new role.
inline auto& suggestedRoleName = loginStore<std::string>();
inline Signal<> roleNameSuggested;
/// The names of the roles asked for and not answered yet. A name sent again after its time-out is answered twice, and
/// each answer goes with its own name.
inline auto& roleCreations = loginStore<PendingRequestQueue<std::string>>();
/// The server has created the role, under the name now stored.
inline Signal<> roleCreated;
/// The account's roles, as the last role query listed them.
inline auto& g_roleAccount = runStore<std::vector<QueriedRole>>();
/// A test build's query of the account's roles, sent on the server's gate notice and not answered in full yet. Only
/// the list that it asked for leads on to the login: one that nobody asked for would take the player out of play.
inline auto& pendingRoleQuery = runStore<PendingRequest<Packet_C2S_QueryRole>>();
/// The last page of the list that the query asked for has come, and `g_roleAccount` holds the list whole.
inline Signal<> roleAccountListed;
/// As the login's: a second record would empty every store of the role in play and ask for all of it again.
inline auto& pendingRoleRecord = loginStore<PendingRequest<Packet_C2S_GetRoleInfo>>();
inline auto& g_isFirstLoginGame = loginStore<bool>(true);
/// From the first scene of a login until the logout; a lost connection leaves it set.
inline auto& g_isLoginInGame = runStore<bool>();
/// From the connect until the server's gate notice opens the conversation.
inline auto& g_awaitingGate = runStore<bool>();
/// Set with each keep-alive, cleared by its reply.
inline auto& g_keepLiveTimeOut = runStore<bool>();

}  // namespace ink
