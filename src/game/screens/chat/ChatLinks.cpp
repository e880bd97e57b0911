#include "game/screens/chat/ChatLinks.h"

#include <algorithm>
#include <map>

#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/GangStore.h"
#include "game/state/MerchantStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/WebPage.h"

namespace ink {
namespace {

struct LinkRule {
    LinkScope scope;
    std::function<void(const ChatLink&)> action;
};

// Other files register while the program starts, so both lists are made on first use.

std::map<LinkType, LinkRule>& linkRules() {
    static std::map<LinkType, LinkRule> rules;
    return rules;
}

std::vector<bool (*)()>& mapScreens() {
    static std::vector<bool (*)()> screens{isLayerExit<SceneLayer>};
    return screens;
}

void showItem(const ChatLink& link) {
    if (const auto item = link.item()) ChatEquipDetailInfoLayer::show(*item);
}

void walkToMerchant(const ChatLink& link) {
    if (g_kMerchant.rest_time <= 0) return showTip("merchant.label.disappear");
    const auto sceneId = link.listedNumber(1);
    const auto npcId = link.listedNumber(2);
    if (sceneId != g_kMerchant.scene_id || !npcId) return;

    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = *sceneId, .desNPCID = *npcId, .isAutoFindNPC = true};
    const MapKind here = mapKindOf(g_leadHero.map_id);
    if (auto* city = findOpen<SceneLayer>(); city && here == MapKind::City) {
        closeScreen<ChatLayer>();
        city->autoFindNPC();
    } else if (here == MapKind::City || here == MapKind::OpenMap) {
        WorldMapLayer::loadWorldMap();
    }
}

void replayReport(const ChatLink& link) {
    if (const auto id = link.report()) SingleBattleLayer::playReport({.id = *id, .showType = ReportShowType::OwnScene});
}

void applyByLink(const ChatLink& link) {
    const auto gangId = link.listedNumber(1);
    if (!gangId) return;
    const auto& cooldown = g_kGangInfo.rejoinCD;
    if (cooldown && cooldown->isRunning()) return showTip("GANG_72", dateFormate(cooldown->left()));
    if (applyToGang(*gangId)) waitFor<Packet_S2C_Gang_Apply>({.look = ProgressHUD::Look::Hidden});
}

void joinDriftTeam(const ChatLink& link) {
    const auto sceneId = link.number("torrentId||");
    const auto teamId = link.field("teamId||");
    if (sceneId && teamId) DriftWarLayer::joinTeam(*sceneId, *teamId);
}

void joinInstanceTeam(const ChatLink& link) {
    const auto copyId = link.number("copyID||");
    const auto teamId = convert0XStrToLLStr(link.field("teamID||").value_or(""));
    if (copyId && teamId) ChallengeCopyLayer::joinTeam(*copyId, *teamId, closeScreen<ChatLayer>);
}

void openAddress(const ChatLink& link) {
    if (const auto address = link.address()) openWebPage(*address);
}

void showNameCard(const ChatLink& link) {
    if (const auto player = link.name()) showLinkedName(*player);
}

const ChatLinkAction actions[]{
    {LinkType::Item, LinkScope::Anywhere, showItem},
    {LinkType::Merchant, LinkScope::MapScreens, walkToMerchant},
    {LinkType::Report, LinkScope::MapScreens, replayReport},
    {LinkType::GangApplication, LinkScope::Anywhere, applyByLink},
    {LinkType::DriftTeam, LinkScope::MapScreens, joinDriftTeam},
    {LinkType::InstanceTeam, LinkScope::Anywhere, joinInstanceTeam},
    {LinkType::Address, LinkScope::Anywhere, openAddress},
    {LinkType::Name, LinkScope::Anywhere, showNameCard},
};

}  // namespace

ChatLinkAction::ChatLinkAction(LinkType type, LinkScope scope, std::function<void(const ChatLink&)> action) {
    linkRules().insert_or_assign(type, LinkRule{scope, std::move(action)});
}

ChatMapScreen::ChatMapScreen(bool (*isOpen)()) {
    mapScreens().push_back(isOpen);
}

void followChatLink(const ChatLink& link) {
    const auto rule = linkRules().find(link.type);
    if (rule == linkRules().end()) return;
    const bool isOnMap = std::ranges::any_of(mapScreens(), [](auto isOpen) { return isOpen(); });
    if (rule->second.scope == LinkScope::MapScreens && !isOnMap) {
        return showTipText(numberedText("Chat.tip.link", static_cast<int>(link.type)));
    }
    rule->second.action(link);
}

void showLinkedName(const LinkedName& player) {
    if (player.name != g_leadHero.rolename) PlayerNameCard::showTip({player.name, player.quality});
}

}  // namespace ink
