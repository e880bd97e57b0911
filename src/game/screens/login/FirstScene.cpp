#include "game/screens/login/FirstScene.h"

#include <utility>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/MapIds.h"
#include "game/screens/accounts/FCMTipLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/login/ChannelOperations.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/state/GangStore.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/Progress.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/MapOverlays.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/ErrorTrap.h"

namespace ink {
namespace {

constexpr double RESUME_AFTER_SECONDS = 2;

void addWaitingRewards(Scene& scene) {
    HangUpLayer::checkIsHaveLastHangUp(scene);
    if (auto hangUp = std::exchange(g_bookshouseHangUp, std::nullopt))
        AutoDiveBookshouseLayer::hangupQueryNtf(scene, *hangUp);
    // The guide's opening talk takes every touch of a new role's first city, so the rewards wait for the city's next
    // build; on top of the talk they could not be closed.
    const bool guideOpensNow = g_leadHero.guid_step == GUIDE_NOT_STARTED;
    if (g_leadHero.is_first_login == 1 && isLoginRewardOffered() && !guideOpensNow) {
        LoginRewardLayer::create(scene);
        g_leadHero.is_first_login = 0;
    }
}

/// The friends' notice stands before the row of the waiting rewards, on an open map as in the city.
void addWaitingButtons(Scene& scene) {
    if (mapKindOf(g_leadHero.map_id) != MapKind::OpenMap) {
        scene.add<SystemNTFLayer>();
        scene.add<FriendNoticeButton>();
        return;
    }
    constexpr double ROW_PITCH = 40;
    scene.add<SystemNTFLayer>(SystemNTFLayer::OPEN_MAP_NOTICE_PLACE, SystemNTFLayer::OPEN_MAP_ROW);
    scene.add<FriendNoticeButton>(SystemNTFLayer::OPEN_MAP_ROW.start - Point{ROW_PITCH, 0});
}

void addAllianceDialog(Scene& scene) {
    if (g_leadHero.alliance_id > 0 || !functionIsOpen(GameFunction::League)) return;
    if (g_leadHero.iGangId == 0) return ChooseAlliancesLayer::create(scene);

    const GangRecord* gang = ownGang();
    // Until the gang's details have come there is no owner or alliance to go by: no dialog this time, and the overlays
    // after it still come. The next arrival in the city asks again.
    if (!gang) return;
    if (gang->sOwnerName == g_leadHero.rolename) return ChooseAlliancesLayer::create(scene);
    // A gang without an alliance says 0 or -1; any other number is its alliance.
    if (gang->alliID != 0 && gang->alliID != -1) return ChooseAlliancesLayer::createFollowOrNot(scene);
    ChooseAlliancesLayer::createWaitOrNot(scene);
}

void addAntiAddictionNotice(Scene& scene) {
    if (g_platform.antiAddiction) return antiAddiction(scene);
    if (g_leadHero.fcm == 1) scene.add<FCMTipLayer>();
}

/// Fishing first. The screens open on the scene that was built for them, once it shows: over another scene that the
/// player has gone to meanwhile they would stand on a place or a fight that is not theirs. A scene left for good takes
/// its wait along, and the next arrival, which finds the state still pending, opens them.
void resumeOfflineActivities(Scene& scene) {
    if (!g_isOfflineFish && !g_isOfflineSect) return;
    scene.after(RESUME_AFTER_SECONDS, [&scene] {
        if (&runningScene() != &scene) return resumeOfflineActivities(scene);
        // Either may have been taken meanwhile, by its own screen or by an arrival before this one.
        if (g_isOfflineFish) PetLayer::showFishing();
        if (g_isOfflineSect) SectsHangUpLayer::offineLineHangup();
    });
}

}  // namespace

void firstOPenInScene(Scene& scene) {
    trap("overlays of a new scene", [&scene] {
        addWaitingRewards(scene);
        addWaitingButtons(scene);
        addAllianceDialog(scene);
        addAntiAddictionNotice(scene);
        resumeOfflineActivities(scene);
    });
}

namespace {

const MapOverlays waiting{firstOPenInScene};

}  // namespace
}  // namespace ink
