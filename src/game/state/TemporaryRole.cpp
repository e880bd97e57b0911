/*
 * Copies a fixed set of preferences to prefixed keys and back again. The flag
 * `ROLE_STORE_TEMPORARY` decides whether the copies may be restored; forgetting clears only that
 * flag and leaves the copies in place.
 */
#include "game/state/TemporaryRole.h"

#include <array>

#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

// Storing and restoring both walk this list, so a key added here is covered in both directions.
constexpr std::array KEPT_KEYS{pref::SER_ID,   pref::ORIGINAL_SER_ID, pref::SER_NAME, pref::SER_HOST, pref::SER_PORT,
                               pref::SER_WALL, pref::LOGIN_ID,        pref::ROLE_ID,  pref::ROLE_NAME};

std::string temporaryKey(std::string_view key) {
    return std::string(pref::TEMPORARY_PREFIX).append(key);
}

}  // namespace

void storeRoleTemporarily(bool fromRunningGame) {
    Preferences& stored = preferences();
    for (const std::string_view key : KEPT_KEYS) stored.setString(temporaryKey(key), stored.getString(key));
    if (fromRunningGame) stored.setBool(pref::ROLE_STORE_TEMPORARY, true);
    stored.flush();
}

bool restoreTemporaryRole() {
    Preferences& stored = preferences();
    if (!stored.getBool(pref::ROLE_STORE_TEMPORARY)) return false;
    for (const std::string_view key : KEPT_KEYS) stored.setString(key, stored.getString(temporaryKey(key)));
    // Clearing the flag makes a second restore return false, and the flush in there also writes
    // out the keys just copied back.
    forgetTemporaryRole();
    return true;
}

void forgetTemporaryRole() {
    preferences().setBool(pref::ROLE_STORE_TEMPORARY, false);
    preferences().flush();
}

}  // namespace ink
