/*
 * Shows the players on the same map as a grid of heads, turned page by page with a swipe. Pages
 * come from the server and are kept in `players`, which decides what is shown and when another
 * server page is needed. Each request is noted in `askedPages`, and only a reply that matches a
 * note is taken in and drawn. Tapping a head marks it and opens a panel of actions for that
 * player.
 */
#include "game/screens/friends/NearbyPlayerLayer.h"

#include <algorithm>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/friends/OperatePanel.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size FRAME{410, 214};
constexpr Size HEAD{48, 48};
constexpr Size CELL{76, 82};
constexpr int COLUMNS = 5;
/// The column whose heads stand at the middle of the frame.
constexpr int MIDDLE_COLUMN = COLUMNS / 2;
/// The panel of a head in one of these opens to the right.
constexpr int LEFT_COLUMNS = 3;

}  // namespace

const ListedScreen<NearbyPlayerLayer> listed;
const Entrance toNearbyPlayers{Destination::NearbyPlayers, NearbyPlayerLayer::show};

void NearbyPlayerLayer::show() {
    openScreen<NearbyPlayerLayer>().getUserByPage(1);
}

NearbyPlayerLayer::NearbyPlayerLayer() : Dialog(FRAME), heads(panel().add<PassMenu>()) {
    setTitlePicture("UI/friends_nearby_title.png");
    marker = panel().add<DynamicSprite>("UI/ui_4_19.png").sized(HEAD * 1.1).visible(false);
    nearbyPlayersArrived.connect(*this, [this] {
        // A page that an earlier screen asked for before it closed would take the first slots of this one.
        const auto asked = std::ranges::find(askedPages, nearbyPlayersPage.serverPage);
        if (asked == askedPages.end()) return;
        // Removes one note for one reply, so a page asked for twice accepts two replies, and
        // replies may come in any order.
        askedPages.erase(asked);
        players.updateUsersList(nearbyPlayersPage.serverPage, nearbyPlayersPage.users);
        updateShowList();
    });
}

void NearbyPlayerLayer::getUserByPage(int serverPage) {
    // Noted before sending, because a reply whose page is not in `askedPages` is dropped.
    askedPages.push_back(serverPage);
    sendAndWait<Packet_S2C_MapUserInfo>(Packet_C2S_MapUserInfo{.map_id = g_leadHero.map_id, .page = serverPage});
}

void NearbyPlayerLayer::updateShowList() {
    if (operatePanel) operatePanel->removeFromParent();
    // The marker is a child of the panel, not of `heads`, so clearing the heads would leave it
    // standing over an empty or different place.
    marker->setVisible(false);
    heads->removeAllChildren();
    int place = 0;
    for (const NearbyPlayer& player : players.shown()) addHead(player, place++);
}

void NearbyPlayerLayer::addHead(const NearbyPlayer& player, int place) {
    const int column = place % COLUMNS;
    const int row = place / COLUMNS;
    // Places fill rows from the left, top row first. Place 7 gives column 2 and row 1, so x = 205
    // + 0 * 76 = 205 and y = 148 - 82 = 66. The tap is set further down because it needs the head
    // itself.
    auto& head = heads->add<PictureButton>(ButtonArt{"UI/ui_4_20.png"}, HEAD, nullptr)
                     .at(FRAME.width / 2 + (column - MIDDLE_COLUMN) * CELL.width, 148 - row * CELL.height);
    head.withPicture(fmt::format("HeroHeads/{}.png", roleHeadPicture(player.model_id)));
    head.add<Label>(player.role_name, 10, Color{255, 255, 153}).at(HEAD.width / 2, -10).fitted(CELL.width - 4);
    head.setOnTap([this, &head, column, name = player.role_name] {
        marker->at(head.position()).visible(true);
        // The player's own head gets the marker but no actions. Columns 0 to 2 open the panel on
        // their right, 3 and 4 on their left, towards the middle of the frame.
        if (name != g_leadHero.rolename) showOperatePanel(name, head, column >= LEFT_COLUMNS);
    });
}

void NearbyPlayerLayer::showOperatePanel(const std::string& name, const Node& head, bool onItsLeft) {
    auto& actions = add<OperatePanel>();
    operatePanel = actions;
    actions.addAction(0, showInfoAction(name));
    actions.addAction(1, talkAction(name));
    actions.addAction(2, relationAction(Relation::Application, name));
    actions.addAction(3, relationAction(Relation::Blacklist, name));
    actions.addAction(4, unavailableAction(commonText("friend.label.copyName")));
    actions.addAction(5, relationAction(Relation::Enemy, name));

    const Rect area = head.screenBounds();
    actions.pointAt({onItsLeft ? area.x : area.right(), area.center().y},
                    onItsLeft ? OperatePanel::Side::Right : OperatePanel::Side::Left, 0.5);
}

Claim NearbyPlayerLayer::onTouchBegan(const Touch&) {
    // Cleared on each new touch, so that a tap without movement does not turn the page on the
    // strength of an earlier swipe.
    isSwiping = false;
    return Claim::Swallow;
}

void NearbyPlayerLayer::onTouchMoved(const Touch& touch) {
    // The start of the touch decides, not where the finger is now: a drag from outside the panel
    // never turns a page, and one that leaves it still does.
    isSwiping = panel().hitTest(touch.start);
}

void NearbyPlayerLayer::onTouchEnded(const Touch& touch) {
    if (!isSwiping) return;
    // A drag that ends at the x where it began, such as a vertical one, counts as turning back.
    if (touch.location.x >= touch.start.x) {
        if (players.turnBack()) updateShowList();
        return;
    }
    // With a server page still to fetch, the old heads stay until `nearbyPlayersArrived` redraws
    // them; otherwise the redraw happens at once.
    if (const auto serverPage = players.turnForward()) return getUserByPage(*serverPage);
    updateShowList();
}

}  // namespace ink
