/*
 * Declares the steps of the game state, the role record and the account calls. The bodies of the
 * calls do nothing but pass "accounts" to notBuilt; their arguments are unnamed because they are
 * not used.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/NotBuilt.h"
#include "platform/base/Owner.h"

namespace ink {

// The numbers are set by hand and begin at 2, so a value-initialised step is 0 and equals none of
// them.
enum class GameStateStep { RoleCreationOpened = 2, RoleCreated = 3, RoleLoaded = 4 };

struct AccountRole {
    std::int64_t charac_id{};
};

inline void curl_send_game_state(GameStateStep) {
    notBuilt("accounts");
}
inline void curl_app_activity() {
    notBuilt("accounts");
}
inline void curl_morvane_register() {
    notBuilt("accounts");
}
inline void curl_wanpu_register() {
    notBuilt("accounts");
}
inline void curl_dromel_history_server(const std::string& /*serverID*/) {
    notBuilt("accounts");
}

/// `done` gets nothing when the list could not be fetched.
inline void curl_role_list(Owner&, const std::string& /*serverID*/, const std::string& /*userID*/,
                           const std::string& /*serverHost*/,
                           const std::function<void(const std::optional<std::vector<AccountRole>>&)>& /*done*/) {
    notBuilt("accounts");
}

}  // namespace ink
