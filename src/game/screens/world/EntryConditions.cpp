/*
 * Decides whether a journey to a world map place may begin. mayEnter tests the guest limit first
 * and then the rule for the entry's type, and the refusing branches tell the player why or put a
 * question, so the caller needs only the answer. For a role without a gang city, a stronghold
 * becomes an offer of war, which leads to applyForFort if confirmed.
 */
#include "game/screens/world/EntryConditions.h"

#include "game/channel/ChannelRecord.h"
#include "game/formulas/MapIds.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/unlocking.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/state/GangStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/Progress.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {
namespace {

/// A guest plays no further than this without an account.
constexpr QuestPosition GUEST_LIMIT{3, 5, 1};
constexpr int CHANNEL_WITH_OWN_GUEST_FORM = 10011;
constexpr int FORT_GANG_LEVEL = 3;

void bindAccount() {
    if (g_platform.id == CHANNEL_WITH_OWN_GUEST_FORM) return InkChannel_Help::sharedInstance().guestRegister();
    AccountRegisterLayer::show();
}

bool checkOpenInstCondition(int sceneID) {
    const OpenMapConfig* map = g_openedCopyConfig->copyList.find(sceneID);
    // A map without a table row counts as not open.
    if (map && canEnterOpenMap(*map, roleProgress())) return true;
    showNotice(commonText("common.label.notReachCond"));
    return false;
}

bool checkOpenLeagueCondition(int sceneID) {
    // Alliance maps are numbered by alliance: ALLIANCE_ID_START + 2 admits only members of
    // alliance 2.
    if (g_leadHero.alliance_id == sceneID - ALLIANCE_ID_START) return true;
    showTip(g_leadHero.alliance_id <= 0 ? "chat.tip.notJoinUnion" : "league.label.enterTip");
    return false;
}

// A role without a gang record is not fit either. The level is worked out from the gang's
// contributions.
bool isGangFitForFort() {
    const GangRecord* gang = ownGang();
    return gang && gangLevelOf(gang->iContris).level >= FORT_GANG_LEVEL;
}

void applyForFort(const Asker& asker) {
    // Tested again because the gang may have changed while the question stood.
    if (!isGangFitForFort()) return showTip("castelet.enter.tip4");
    if (!wrestWarApplications.begin(asker)) return;
    sendAndWait<Packet_S2C_WrestWarApplyResult>(Packet_C2S_WrestWarApply{});
}

// The first reason that applies is the only one told: a countdown still running, then the gang's
// level, then the role's position.
void offerWarForFort(Owner& screen) {
    if (g_wrestWarInfo && g_wrestWarInfo->count_down.isRunning()) return showTip("CITY_TASK_1_3");
    if (!isGangFitForFort()) return showTip("CITY_TASK_1_2");
    const int position = g_leadHero.gang_position;
    if (position != GANG_POSITION_CHAIRMAN && position != GANG_POSITION_VICE_CHAIRMAN) return showTip("CITY_TASK_1_4");
    confirm(screen, commonText("castelet.enter.tip3"), [asker = Asker(screen)] { applyForFort(asker); },
            {commonText("common.text.yes"), commonText("common.text.no")});
}

}  // namespace

bool mayEnter(const WorldMapEntry& entry, Owner& screen) {
    // Stands before the tests by type, so it holds for every kind of place.
    if (currentTask.position() == GUEST_LIMIT && isPlayingAsGuest()) {
        confirm(screen, commonText("user.tip.bindAccount"), bindAccount);
        return false;
    }
    if (entry.type == WorldEntryType::OpenMap) {
        const bool isBase = mapKindOf(entry.sceneID) == MapKind::Alliance;
        return isBase ? checkOpenLeagueCondition(entry.sceneID) : checkOpenInstCondition(entry.sceneID);
    }
    if (entry.type == WorldEntryType::GangStronghold && g_leadHero.gangCityID <= 0) {
        offerWarForFort(screen);
        // Refuses even when the war is offered, since an application does not open the stronghold
        // by itself.
        return false;
    }
    return true;
}

}  // namespace ink
