/*
 * Keeps the registries that say what a tap on a chat link does, and runs the action of a tapped
 * link. Constructing a ChatLinkAction, ChatMapScreen or NameCardOpener fills them, so a static
 * object is enough to register. followChatLink then looks up the type, checks its scope and calls
 * the action, which reads the fields it needs from the link.
 */
#include "game/screens/chat/ChatLinks.h"

#include <algorithm>
#include <map>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/WebPage.h"

namespace ink {
namespace {

struct LinkRule {
    LinkScope scope;
    std::function<void(const ChatLink&)> action;
};

// Other files register while the program starts, so the lists are made on first use.

std::map<LinkType, LinkRule>& linkRules() {
    static std::map<LinkType, LinkRule> rules;
    return rules;
}

std::vector<bool (*)()>& mapScreens() {
    static std::vector<bool (*)()> screens;
    return screens;
}

using NameCard = void (*)(const LinkedName&);

NameCard& nameCard() {
    static NameCard open = nullptr;
    return open;
}

void showItem(const ChatLink& link) {
    if (const auto item = link.item()) ChatEquipDetailInfoLayer::show(*item);
}

// Field 1 of the link is the gang's id. While the rejoin cooldown runs, the tap shows the time
// left and sends no application; the answer is awaited only if applyToGang reports success.
void applyByLink(const ChatLink& link) {
    const auto gangId = link.listedNumber(1);
    if (!gangId) return;
    const auto& cooldown = g_kGangInfo.rejoinCD;
    if (cooldown && cooldown->isRunning()) return showTip("GANG_72", dateFormate(cooldown->left()));
    if (applyToGang(*gangId)) waitFor<Packet_S2C_Gang_Apply>({.look = ProgressHUD::Look::Hidden});
}

void openAddress(const ChatLink& link) {
    if (const auto address = link.address()) openWebPage(*address);
}

void showNameCard(const ChatLink& link) {
    if (const auto player = link.name()) showLinkedName(*player);
}

const ChatLinkAction actions[]{
    {LinkType::Item, LinkScope::Anywhere, showItem},
    {LinkType::GangApplication, LinkScope::Anywhere, applyByLink},
    {LinkType::Address, LinkScope::Anywhere, openAddress},
    {LinkType::Name, LinkScope::Anywhere, showNameCard},
};

}  // namespace

ChatLinkAction::ChatLinkAction(LinkType type, LinkScope scope, std::function<void(const ChatLink&)> action) {
    // A later registration for the same type replaces the earlier one.
    linkRules().insert_or_assign(type, LinkRule{scope, std::move(action)});
}

ChatMapScreen::ChatMapScreen(bool (*isOpen)()) {
    mapScreens().push_back(isOpen);
}

NameCardOpener::NameCardOpener(void (*open)(const LinkedName&)) {
    nameCard() = open;
}

void followChatLink(const ChatLink& link) {
    const auto rule = linkRules().find(link.type);
    if (rule == linkRules().end()) return;
    // The screens are asked at the moment of the tap, and one that is open is enough.
    const bool isOnMap = std::ranges::any_of(mapScreens(), [](auto isOpen) { return isOpen(); });
    if (rule->second.scope == LinkScope::MapScreens && !isOnMap) {
        return showTipText(numberedText("Chat.tip.link", static_cast<int>(link.type)));
    }
    rule->second.action(link);
}

void showLinkedName(const LinkedName& player) {
    // Until a feature has registered a card, the pointer is null and the tap does nothing.
    if (player.name != g_leadHero.rolename && nameCard()) nameCard()(player);
}

}  // namespace ink
