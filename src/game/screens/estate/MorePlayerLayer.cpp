#include "game/screens/estate/MorePlayerLayer.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/state/EstateHallStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "platform/engine/Action.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

constexpr Size PANEL{334, 67};
constexpr double TOUCH_HEIGHT = 86.5;
constexpr double SLIDE_SECONDS = 0.5;
constexpr Size STRIP{320, 60};
constexpr Size CELL{48.5, 46};
constexpr double FIRST_CELL = 28.4, CELL_PITCH = 52.65;
constexpr std::size_t HEADS_IN_VIEW = 5;
constexpr Size BADGE{20.5, 21};
constexpr Size ACTION{84, 22};
constexpr Color NAME_COLOR{0, 255, 255};
constexpr double BUSY_NEXT_PAGE = 5;

const UnlistedScreen<MorePlayerLayer> unlisted{"belongs to the estate's scene, which the estate's entry builds"};

double stripWidth(std::size_t heads) {
    const auto count = static_cast<double>(heads);
    return 8.3 + 48.5 * count + 4.15 * (count - 1);
}

/// The two actions on a head, over the running scene; a touch elsewhere closes them.
class PlayerActionsPopup : public Screen {
public:
    /// Under the head, which lies at `head` on screen.
    PlayerActionsPopup(std::int64_t roleId, Rect head) {
        setTouchPriority(TOUCH_OVER_WINDOWS);
        const Size size{ACTION.width + 8, 2 * ACTION.height + 10};
        const double x = std::clamp(head.center().x, size.width / 2, SCREEN.width - size.width / 2);
        box = add<Node>(size).anchored(Anchor::Top).at(x, head.y - 2);
        addBacking(*box, "UI/ui_13_237.png");
        box->add<WordButton>(
               commonText("MOUNTAIN_VILLA_15"), 10, NAME_COLOR, [this, roleId] { invite(roleId); }, ACTION)
            .at(box->width() / 2, box->height() - 4 - ACTION.height / 2);
        box->add<WordButton>(
               commonText("friend.label.enterEstate"), 10, NAME_COLOR,
               [this, roleId] {
                   removeFromParent();
                   EstateLayer::visit(roleId);
               },
               ACTION)
            .at(box->width() / 2, 4 + ACTION.height / 2);
    }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        // A touch inside stays with it, its buttons first; none reaches the estate under it.
        if (box->screenBounds().contains(touch.location)) return Claim::Swallow;
        removeFromParent();
        return Claim::Pass;
    }

private:
    void invite(std::int64_t roleId) {
        removeFromParent();
        if (isMyGuest(roleId)) return showTipText(commonText("MOUNTAIN_VILLA_58"), Color::YELLOW);
        if (isMyMaster(roleId)) return showTipText(commonText("MOUNTAIN_VILLA_131"), Color::YELLOW);
        createVisitorRelation(roleId);
    }

    Handle<Node> box;
};

const UnlistedScreen<PlayerActionsPopup> popupUnlisted{"opens on a head of the estate's player lists"};

}  // namespace

MorePlayerLayer::MorePlayerLayer() {
    setTag(MORE_PLAYER_LAYER_TAG);
    setTouchPriority(TOUCH_WINDOW);
    panel = add<Node>(PANEL).anchored(Anchor::TopRight).at(SCREEN.width + PANEL.width, SCREEN.height);
    addBacking(*panel, "UI/ui_13_459.png");
    panel->add<PictureButton>(ButtonArt{"UI/ui_4_101_2.png"}, Size{24, 24}, [this] { shrink(); }).at(10, 10);
    strip =
        panel->add<ScrollView>(STRIP, Scrolling::Horizontal).anchored(Anchor::Center).at(PANEL.center() + Point{8, 0});
    strip->scrolled.connect(*this, [this] {
        didScroll = true;
        askNextPage();
    });
    tabs = panel->add<TabRow>(Size{70, 20}, 74).at(PANEL.width - 3 * 74 + 37, -10);
    struct Tab {
        EstateList list{};
        const char* key = "";
        Color color;
    };
    // Friends in green, the gang in its sea colour, enemies in red.
    for (const Tab& tab : {Tab{EstateList::Friends, "estate.friend.title", {0, 255, 0}},
                           Tab{EstateList::Gang, "estate.gang.title", {142, 240, 233}},
                           Tab{EstateList::Enemies, "friend.label.enemy", {255, 38, 38}}}) {
        tabs->addTab(commonText(tab.key),
                     [this, list = tab.list] {
                         if (list != shown) openList(list);
                     })
            .caption()
            .setColor(tab.color);
    }
    tabs->mark(0);
    estateMembersChanged.connect(*this, [this](EstateList list) { listArrived(list); });
    // Only that head's badge changes: the list shown and the strip's place stay.
    estateMemberBoothMarked.connect(*this, [this](std::int64_t owner, bool boothable) {
        const auto badge = badges.find(owner);
        if (badge != badges.end() && badge->second) badge->second->setVisible(boothable);
    });
}

void MorePlayerLayer::onEnter() {
    Screen::onEnter();
    // Each scene starts the lists again from their first pages.
    bool asked = false;
    for (const EstateList list : ESTATE_LISTS) asked = askEstateMembers(list, 1) || asked;
    // The first page that comes ends the wait, the friends' as a rule: the strip can show it while the others come.
    if (asked) {
        waitFor<Packet_S2C_EstateFriendMemberResult, Packet_S2C_EstateGangMemberResult,
                Packet_S2C_EstateEnemyMemberResult>();
    }
}

void MorePlayerLayer::onExit() {
    forgetEstateMembers();
    Screen::onExit();
}

Claim MorePlayerLayer::onTouchBegan(const Touch& touch) {
    const Rect area{{SCREEN.width - PANEL.width, SCREEN.height - TOUCH_HEIGHT}, {PANEL.width, TOUCH_HEIGHT}};
    return expanded && area.contains(touch.location) ? Claim::Swallow : Claim::Pass;
}

void MorePlayerLayer::expand() {
    expanded = true;
    panel->stopAllActions();
    panel->run(moveTo(SLIDE_SECONDS, {SCREEN.width, SCREEN.height}));
}

void MorePlayerLayer::shrink() {
    expanded = false;
    panel->stopAllActions();
    panel->run(sequence(moveTo(SLIDE_SECONDS, {SCREEN.width + PANEL.width, SCREEN.height}),
                        call([] { EstateLayer::showMorePlayerBtnVisible(true); })));
}

void MorePlayerLayer::openList(EstateList list) {
    shown = list;
    tabs->mark(static_cast<int>(list) - 1);
    strip->content().removeAllChildren();
    heads.clear();
    badges.clear();
    const std::optional<EstateMemberPage>& held = membersOf(list).held;
    if (!held) return;
    const std::vector<EstateMember>& members = held->members;
    strip->setContentSize({std::max(STRIP.width, stripWidth(members.size())), STRIP.height});
    strip->setDraggable(members.size() > HEADS_IN_VIEW);
    for (std::size_t index = 0; index < members.size(); ++index) {
        const EstateMember& member = members[index];
        const double x = FIRST_CELL + CELL_PITCH * static_cast<double>(index);
        auto& cell = strip->content()
                         .add<PictureButton>(ButtonArt{"UI/ui_4_115.png"}, CELL,
                                             [this, id = member.charac_id] { showActions(id); })
                         .at(x, STRIP.height / 2 + 6);
        heads[member.charac_id] = cell;
        const HeroConfig* hero = g_heroes->find(member.hero_model_id);
        if (hero) cell.add<DynamicSprite>("HeroHeads/" + hero->head + ".png", Size{40, 40}).at(CELL.center());
        badges[member.charac_id] = cell.add<DynamicSprite>("UI/ui_4_174.png", BADGE)
                                       .anchored(Anchor::BottomLeft)
                                       .at(0, 0)
                                       .visible(member.is_boothable == 1);
        strip->content().add<Label>(member.charac_name, 8, NAME_COLOR).at(x, 4).fitted(CELL.width + 2);
    }
    strip->scrollToStart();
}

// The first pages show the friends, the list shown at first; a later page is shown at its end, as it answers a scroll.
// A page of a list that the player has left for another tab meanwhile waits for his coming back to it: the friends too
// leave the list he chose since. A first page of the gang or the enemies that comes once its tab was chosen fills the
// strip that stood empty there, since tapping the tab shown again opens nothing.
void MorePlayerLayer::listArrived(EstateList list) {
    if (list != shown) return;
    openList(list);
    if (didScroll) strip->scrollToEnd();
    didScroll = false;
}

void MorePlayerLayer::askNextPage() {
    const EstateMemberList& members = membersOf(shown);
    if (!members.held || !members.held->hasMorePages() || !strip->isAtEnd()) return;
    // Once the wait has given up, the strip asks again as it is scrolled.
    if (askEstateMembers(shown, static_cast<std::int16_t>(members.held->page_num + 1), BUSY_NEXT_PAGE)) {
        waitFor<Packet_S2C_EstateFriendMemberResult, Packet_S2C_EstateGangMemberResult,
                Packet_S2C_EstateEnemyMemberResult>({.timeout = BUSY_NEXT_PAGE});
    }
}

void MorePlayerLayer::showActions(std::int64_t roleId) {
    const Handle<Node>& head = heads[roleId];
    if (strip->isDragging() || !head) return;
    runningScene().add<PlayerActionsPopup>(roleId, head->screenBounds()).z(Z_TIP);
}

}  // namespace ink
