#include "game/entry/GameInit.h"

#include "game/channel/ChannelRecord.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/state/LoginState.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/toolkit/Sound.h"
#include "platform/engine/Callback.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// The last step of the login: the current task that it asked for has come.
void startPlay() {
    GameInit::initData();
    // The scene that the play starts in is built here, so that what it asks for goes out before the announcements.
    applySceneChanges();
    send(Packet_c2s_announcement_check_status{});
}

[[maybe_unused]] const bool loggedIn = (taskPositionLoaded.connect(Owner::forever(), startPlay), true);

std::map<MapKind, void (*)()>& playStarts() {
    static std::map<MapKind, void (*)()> starts;
    return starts;
}

void rememberRole() {
    Preferences& stored = preferences();
    stored.setString(pref::ROLE_NAME, g_leadHero.rolename);
    stored.setInteger(pref::ROLE_ID, g_leadHero.roleid);
    stored.setString(pref::ROLE_LEVEL, std::to_string(g_leadHero.level));
    stored.flush();
}

}  // namespace

void GameInit::initData() {
    g_isLoginInGame = true;
    rememberRole();
    applyStoredVolumes();
    Task::initFuncIsOpened();
    gameStart();
    if (g_platform.name == "91") InkChannel_Help::sharedInstance().showToolBar(true);
}

void GameInit::gameStart() {
    // A story instance is entered from the city, never at the start of play.
    const auto start = playStarts().find(roleMapKindOf(g_leadHero.map_id));
    if (start != playStarts().end()) start->second();
}

PlayStart::PlayStart(MapKind kind, void (*start)()) {
    playStarts()[kind] = start;
}

}  // namespace ink
