/*
 * Stores the chosen game server in the preferences and, from the same keys, tells whether a
 * complete choice is there.
 */
#include "game/state/ServerChoice.h"

#include "platform/base/Log.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

void SaveServerInfoToLocal(const ServerChoice& server) {
    GAME_LOG("SaveServerInfoToLocal");
    Preferences& stored = preferences();
    stored.setString(pref::SER_ID, server.id);
    stored.setString(pref::ORIGINAL_SER_ID, server.originalID);
    stored.setString(pref::SER_NAME, server.name);
    stored.setString(pref::SER_HOST, server.host);
    stored.setInteger(pref::SER_PORT, server.port);
    stored.setString(pref::SER_WALL, server.iswalled);
    stored.flush();
    GAME_LOG("ink_original_ser_id={}", server.originalID);
}

// `getInteger` must give a port above 0. The original id and the relay flag are not looked at, so
// a choice that lacks only these still counts as complete.
bool isServerDataInvalid() {
    const Preferences& stored = preferences();
    return stored.getString(pref::SER_HOST).empty() || stored.getString(pref::SER_ID).empty() ||
           stored.getString(pref::SER_NAME).empty() || stored.getInteger(pref::SER_PORT) <= 0;
}

}  // namespace ink
