#include "game/screens/friends/FriendLayer.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/screens/friends/AddFriendPanel.h"
#include "game/screens/friends/OperatePanel.h"
#include "game/screens/friends/PlayerList.h"
#include "game/state/FriendStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"

namespace ink {
namespace {

constexpr Size FRAME{260, 290};

void addSummary(Node& panel, const FriendInfo& player) {
    const std::string gang = player.gang_id == 0 ? commonText("friend.label.noGang") : player.gang_name;
    const auto addLine = [&](const std::string& text, double fromTop, double fontSize, Color color, double width) {
        panel.add<Label>(text, fontSize, color).anchored(Anchor::Left).at(9, panel.height() - fromTop).fitted(width);
    };
    addLine(player.charac_name, 15, 12, colorByInnerLevel(player.if_lvl), 158);
    // A colon and a blank after the caption, in both editions.
    addLine(joinWords({commonText("friend.label.gang"), ": ", gang}), 31, 9, TEXT_PLAIN, 78);
    addLine(joinWords({commonText("common.label.fight"), ": ", player.fight}), 43, 9, TEXT_PLAIN, 78);
}

}  // namespace

const ListedScreen<FriendLayer> listed;
const Entrance toFriends{Destination::Friends, FriendLayer::show};

void FriendLayer::show() {
    openScreen<FriendLayer>();
    relationsShown = true;
    for (const auto kind : {FriendListKind::Friends, FriendListKind::Enemies, FriendListKind::Blacklist}) {
        queryRelations(kind);
    }
}

FriendLayer::FriendLayer() : Dialog(FRAME) {
    setTag(FRIEND_LAYER_TAG);
    setTitlePicture("UI/friends_title.png");
    addTabs();
    list = panel().add<PlayerList>(FRAME.width - 20).at(FRAME.width / 2, 44);
    panel()
        .add<TextButton>(commonText("friend.label.add"), [this] { addPanel = add<AddFriendPanel>(tab); })
        .at(FRAME.width / 2, 22);
    // The friends and every add result redraw the tab shown. The enemies and the blacklist redraw only their own tab:
    // one chosen before its list had arrived would otherwise stay empty until it was chosen again, and one that is not
    // shown leaves the rows, and the panel open on one, as they are.
    relationsChanged.connect(*this, [this](std::optional<Relation> changed) {
        if (!changed || *changed == tab) updateFriendList();
    });
    // A deletion asked from a screen closed since leaves this one's rows, and the panel open on one, as they are.
    relationDeleted.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) updateFriendList();
    });
    // Only the panel that sent the name closes: a yes to one that the player gave up waiting for, sent from a panel
    // since cancelled, leaves a newer one to its typing, or to the answer to its own name.
    relationGranted.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(addPanel.get())) closeAddPanel();
    });
}

void FriendLayer::onExit() {
    Dialog::onExit();
    dropRelations();
}

void FriendLayer::addTabs() {
    constexpr Size TAB{78, 24};
    auto& tabs = panel().add<TabRow>(TAB, TAB.width + 1).at(51, 242);
    const auto addTab = [&](Relation relation, std::string_view nameKey) {
        tabs.addTab(commonText(nameKey), [this, relation] {
            if (std::exchange(tab, relation) != relation) updateFriendList();
        });
    };
    addTab(relationOfTab(RELATION_FRIEND), "friend.label.friend");
    addTab(relationOfTab(RELATION_ENEMY), "friend.label.enemy");
    addTab(relationOfTab(RELATION_BLACKLIST), "friend.label.blackList");
    tabs.mark(0);
}

void FriendLayer::updateFriendList() {
    if (operatePanel) operatePanel->removeFromParent();
    list->clear();
    RelationList shown = relationList(tab);
    if (tab == Relation::Friend) sortOnlineFirst(shown);
    for (const FriendInfo& player : shown) {
        Button& row = list->addPlayerWithLevel(player);
        row.setOnTap([this, player, &row] { showOperatePanel(player, row); });
    }
    // The list scrolls from five rows on, but only a longer one loses the tap of a finger that drags it.
    constexpr std::size_t ROWS_THAT_KEEP_TAPS = 5;
    list->setKeepsTapsWhileDragged(shown.size() <= ROWS_THAT_KEEP_TAPS);
}

void FriendLayer::closeAddPanel() {
    if (addPanel) addPanel->removeFromParent();
}

void FriendLayer::showOperatePanel(const FriendInfo& player, const Node& row) {
    constexpr double LOWEST_FOR_HANGING_DOWN = 100;
    auto& actions = add<OperatePanel>(18);
    operatePanel = actions;
    actions.closed.connect(*list, [this] { list->clearSelection(); });

    addSummary(actions, player);
    actions.addAction(1, showInfoAction(player.charac_name));
    actions.addAction(2, talkAction(player.charac_name));
    actions.addAction(3, enterEstateAction(player.charac_id));
    actions.addAction(4, unavailableAction(commonText("friend.label.exchange")));
    actions.addAction(5, {commonText("common.label.delete"), [this, player] { deleteRelation(player); }});

    const Point target = row.screenBounds().center() - Point{40, 0};
    actions.pointAt(target, OperatePanel::Side::Right, target.y < LOWEST_FOR_HANGING_DOWN ? 1.0 / 3 : 2.0 / 3);
}

void FriendLayer::deleteRelation(const FriendInfo& player) {
    const auto request = [deletion = Packet_C2S_Friends_Del_Friend{player.charac_id, tab}, asker = Asker(*this)] {
        if (!relationDeletions.begin(asker)) return;
        sendAndWait<Packet_S2C_Friends_Del_Friend>(deletion);
    };
    if (tab != Relation::Friend) return request();
    confirm(commonText("friend.label.deleteTips", player.charac_name), request);
}

}  // namespace ink
