/*
 * Pairs labels with callbacks for what can be done with a player, and sends the requests behind
 * them. A panel turns an action into its button's callback through from(), which settles whether
 * the panel closes before it performs the action. Where an Asker is kept, it is registered before
 * the packet goes out.
 */
#include "game/screens/friends/PlayerActions.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/FriendStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

void showHeroDetails(const std::string& name) {
    if (name.empty()) return;
    // The player's own name leads to the general's own page; askHeroDetails, called directly,
    // makes no such exception.
    if (name == g_leadHero.rolename) {
        BaseLayer::show(Page::GeneralInfo);
        return;
    }
    askHeroDetails(name);
}

// Any relation but Enemy and Blacklist, Application among them, is labelled as adding a friend.
std::string labelOf(Relation relation) {
    if (relation == Relation::Enemy) return commonText("friend.label.vendetta");
    if (relation == Relation::Blacklist) return commonText("friend.label.shield");
    return commonText("friend.label.addFriend");
}

}  // namespace

std::function<void()> PlayerAction::from(Node& panel) const {
    // The action is copied because the PlayerAction may be a temporary, gone long before the tap.
    // The panel is held by reference, so the callback must not run after the panel is destroyed.
    return [action = *this, &panel] {
        // This comes before perform, so a panel that closes has left its parent by the time the
        // action opens another screen.
        if (!action.keepsPanelOpen || !action.keepsPanelOpen()) panel.removeFromParent();
        action.perform();
    };
}

PlayerAction showInfoAction(const std::string& name) {
    return {commonText("friend.label.showInfo"), [name] { showHeroDetails(name); }};
}

PlayerAction talkAction(const std::string& name) {
    return {commonText("friend.label.talk"), [name] { ChatLayer::privateTalk(name); }};
}

PlayerAction relationAction(Relation relation, const std::string& name) {
    return {labelOf(relation), [relation, name] { requestRelation(relation, name); }};
}

PlayerAction enterEstateAction(std::int64_t roleId) {
    // The estate may have opened, or closed, since the panel did.
    const auto isClosed = [] { return !functionIsOpen(GameFunction::MountainVillaMain); };
    // One tap runs the same test twice: from() asks it whether to keep the panel, then perform
    // asks it whether to show the tip or visit. While the estate is closed, the panel stays open
    // under the tip.
    return {.label = commonText("friend.label.enterEstate"),
            .perform =
                [roleId, isClosed] {
                    if (isClosed()) return showTip("common.label.functionNotOpen");
                    EstateLayer::visit(roleId);
                },
            .keepsPanelOpen = isClosed};
}

PlayerAction unavailableAction(std::string label) {
    return {std::move(label), [] { showTip("friend.label.exchangeTip"); }};
}

void askHeroDetails(const std::string& name) {
    TargetHeroInfoLayer::lookAt(name);
}

void requestRelation(Relation relation, const std::string& name, Asker asker) {
    // Each is sent whatever waits: the player may ask from a card while the last answer is still to come.
    relationRequests.queue(std::move(asker));
    sendAndWait<Packet_S2C_Friends_Add_Friend>(Packet_C2S_Friends_Search_Friend{relation, name});
}

// For any kind but Friends the asker is dropped here, and the caller gets no answer through it.
void queryRelations(FriendListKind kind, Asker asker) {
    // Every list of friends asked for is answered in turn, one asked while another is awaited too: none is refused.
    if (kind == FriendListKind::Friends) (void)friendListAskers.begin(std::move(asker), 0);
    sendAndWait<Packet_S2C_Friends_Info_Friends, Packet_S2C_Friends_Info_Enemies, Packet_S2C_Friends_Info_Blacklisters,
                Packet_S2C_Friends_Info_Applyeds>(Packet_c2s_Friend_Qurry{kind});
}

}  // namespace ink
