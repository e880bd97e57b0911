/*
 * Ends the login once the reply with the current tasks arrives. The listener runs initData, which
 * marks the player as in the game, stores the role, applies the volumes and lets gameStart choose
 * the first scene by the kind of map. The announcement check is sent after that.
 */
#include "game/screens/login/GameInit.h"

#include "game/channel/ChannelRecord.h"
#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/LoginState.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/toolkit/Sound.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// The last step of the login.
const ReplyListener<Packet_S2C_TaskCurrentResult> loggedIn{[](const Packet_S2C_TaskCurrentResult&) {
    GameInit::initData();
    send(Packet_c2s_announcement_check_status{});
}};

// The id is stored as an integer but the level as a string, so readers must ask for each by the
// same type. The flush comes once, after all three values are set.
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
    switch (mapKindOf(g_leadHero.map_id)) {
        case MapKind::OpenMap: OpenInstanceLayer::loadOpenInstance(g_leadHero.floor_id); break;
        case MapKind::City: MainCityLayer::loadMainCity(); break;
        // The layer takes the alliance map's number counted from ALLIANCE_ID_START, so a map id
        // equal to that constant is passed as 0.
        case MapKind::Alliance: AllianceLayer::show(g_leadHero.map_id - ALLIANCE_ID_START); break;
        // These two kinds open nothing here, and the running scene stays.
        case MapKind::StoryInstance:
        case MapKind::None: break;
    }
}

}  // namespace ink
