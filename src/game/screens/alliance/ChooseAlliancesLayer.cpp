/*
 * Offers a role its ways to an alliance on one modal panel, built in one of three layouts by the
 * kind given to the constructor. Touching an emblem only records the choice; join() asks for
 * confirmation and then sends the request. The buttons do not close the panel themselves: it goes
 * when the store signals a chosen alliance or, for the follow and wait kinds, that the role has no
 * gang any more. Objects at the end of the file hook the panel into navigation and keep the map
 * figure's badge in step, even with no panel open.
 */
#include "game/screens/alliance/ChooseAlliancesLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/screens/map/InkHero.h"
#include "game/state/AllianceStore.h"
#include "game/state/GangMembers.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size PICK_FRAME{474, 316};
constexpr Size EMBLEM{103.5, 102.5};
/// An emblem's tag is this plus its alliance.
constexpr int TAG_BASE = 100;
constexpr double HINT_WIDTH = 120, HINT_GAP = 5;
/// Where each alliance's emblem sits on the pick panel: lower left, lower right, top centre.
constexpr std::array<Point, 3> EMBLEM_AT{Point{90, 80}, Point{250, 80}, Point{170, 220}};
constexpr Color HINT_COLOR{255, 249, 207};

/// Each alliance's emblem, touchable and greyed; the pictures count in another order than the alliances.
struct Emblem {
    const char* normal;
    const char* disabled;
};
// Indexed by alliance - 1, so alliance 1 takes the first entry although its pictures end in 3.
constexpr std::array<Emblem, 3> EMBLEMS{Emblem{"UI/ui_4_166_3.png", "UI/ui_4_165_3.png"},
                                        Emblem{"UI/ui_4_166_1.png", "UI/ui_4_165_1.png"},
                                        Emblem{"UI/ui_4_166_2.png", "UI/ui_4_165_2.png"}};

std::string allianceName(int alliance) {
    return numberedText("gang.label.allianceName", alliance);
}

// Any open panel is closed first, so that a new scene does not add a second one to it. Unlike
// show(), this does not look at the role's alliance; the caller decides which kind is due.
void addPanel(Scene& scene, ChooseAlliancesLayer::Kind kind) {
    ChooseAlliancesLayer::closeOpen();
    scene.add<ChooseAlliancesLayer>(kind, ChooseAlliancesLayer::Z_ON_NEW_SCENE);
}

}  // namespace

// Does nothing for a role that already has an alliance, so it can be called without checking
// first.
void ChooseAlliancesLayer::show() {
    if (g_leadHero.alliance_id > 0) return;
    closeOpen();
    runningScene().add<ChooseAlliancesLayer>(Kind::Pick, Z_ON_RUNNING_SCENE);
}

void ChooseAlliancesLayer::create(Scene& scene) {
    addPanel(scene, Kind::Pick);
}

void ChooseAlliancesLayer::createFollowOrNot(Scene& scene) {
    addPanel(scene, Kind::Follow);
}

void ChooseAlliancesLayer::createWaitOrNot(Scene& scene) {
    addPanel(scene, Kind::Wait);
}

void ChooseAlliancesLayer::closeOpen() {
    closeScreen<ChooseAlliancesLayer>();
}

ChooseAlliancesLayer::ChooseAlliancesLayer(Kind kind, int z) : ModalScreen(z), m_kind(kind) {
    // Above the ordinary windows; its own buttons share its priority.
    setTouchPriority(TOUCH_OVER_WINDOWS);
    dimBackground();
    switch (kind) {
        case Kind::Pick: buildPick(); break;
        case Kind::Follow: buildFollow(); break;
        case Kind::Wait: buildWait(); break;
    }
    // Any chosen alliance closes the panel, whichever of its buttons, or whatever else, led to it.
    allianceChosen.connect(*this, [this](int) { removeFromParent(); });
    // The follow and wait panels serve a gang member only.
    leadGangChanged.connect(*this, [this](GangTab, const std::optional<Asker>&) {
        // The signal tells of gang changes in general, so the gang id is tested: the panel stays
        // while the role is still in a gang.
        if (m_kind != Kind::Pick && g_leadHero.iGangId == 0) removeFromParent();
    });
}

// Lays out the emblems at the left and, in a column round ASIDE, the hints above the two join
// buttons.
void ChooseAlliancesLayer::buildPick() {
    auto& frame = add<DynamicScale9Sprite>("UI/ui_13_437.png", PICK_FRAME).at(SCREEN_CENTER);
    frame.add<DynamicSprite>("UI/341.png").at(PICK_FRAME.width / 2, PICK_FRAME.height - 18);
    frame.add<DynamicSprite>("UI/ui_13_438.png").at(60, 250);
    frame.add<DynamicSprite>("UI/ui_13_439.png").at(40, 40);
    frame.add<DynamicSprite>("UI/ui_13_440.png").at(300, 40);

    for (int alliance = 1; alliance <= 3; ++alliance) {
        const Emblem& picture = EMBLEMS[alliance - 1];
        const ButtonArt art{picture.normal, picture.normal, picture.disabled};
        auto& emblem =
            frame.add<PictureButton>(art, EMBLEM, [this, alliance] { choose(alliance); }).at(EMBLEM_AT[alliance - 1]);
        // The flags carry no words: each alliance's name stands under its own, so that the choice is known before
        // the confirmation names it.
        emblem.setTag(TAG_BASE + alliance);
        // The label is a child of the emblem, so -8 puts it just below the emblem's lower edge.
        emblem.add<Label>(allianceName(alliance), 11, Color::YELLOW).at(EMBLEM.width / 2, -8).fitted(EMBLEM.width);
        // Kept so that choose() can find the emblem's position by its alliance.
        emblems[alliance - 1] = emblem;
    }
    // Hidden until the first choose(), which moves it to the touched emblem.
    selection = frame.add<DynamicActionSprite>("Effect/1320111", 0.1);
    selection->setVisible(false);

    constexpr double ASIDE = 390;
    // The callback reads m_chosen when pressed, not when the button is built, so the emblem
    // touched last counts.
    auto& joinButton =
        frame.add<TextButton>(buttonPair("UI/ui_7_16"), commonText("common.label.join"), [this] { join(m_chosen); });
    joinButton.caption().setColor(Color::YELLOW);
    joinButton.at(ASIDE, 60);
    frame.add<PictureButton>(buttonPair("UI/ui_7_57"), Size{96, 34}, [this] { join(ANY_ALLIANCE); })
        .withPicture("UI/342.png")
        .at(ASIDE, 20);

    // The hints, their heading among them, are set in one small size; the heading stands out by its colour.
    constexpr double HEADING = 262, HINT_FONT = 9;
    auto& heading = frame.add<Label>(commonText("gang.label.addAlliTip0"), HINT_FONT, Color::YELLOW)
                        .at(ASIDE, HEADING)
                        .fitted(HINT_WIDTH);
    // From here y is the lower edge of what has been placed so far.
    double y = HEADING - heading.height() / 2;
    // The height of a hint depends on how its text wraps, so each is placed from the one before.
    // If the heading is 12 high, y starts at 262 - 6 = 256 and the first hint's top is at 251; if
    // that hint is 20 high, the next begins at 251 - 20 - 5 = 226.
    for (int tip = 1; tip <= 4; ++tip) {
        y -= HINT_GAP;
        auto& line = frame.add<Label>(commonText(fmt::format("gang.label.addAlliTip{}", tip)), HINT_FONT, HINT_COLOR)
                         .wrapped(HINT_WIDTH);
        const double height = line.size().height;
        // The text starts at x 340, six to the right of its bullet's middle, and wraps at 120, so
        // it ends by 460 within the frame's 474.
        line.anchored(Anchor::TopLeft).at(ASIDE - HINT_WIDTH / 2 + 10, y);
        frame.add<DynamicSprite>("UI/ui_4_41.png").at(ASIDE - HINT_WIDTH / 2 + 4, y - 5);
        y -= height;
    }
}

void ChooseAlliancesLayer::buildFollow() {
    constexpr Size FRAME{136, 112};
    auto& frame = add<DynamicScale9Sprite>("UI/ui_13_435.png", FRAME).at(SCREEN_CENTER);
    const GangRecord* gang = ownGang();
    // Without a gang record the name is left empty and the line shows its first part alone.
    const std::string name = gang ? allianceName(gang->alliID) : "";
    const std::vector<TextRun> runs{{commonText("gang.label.ownerSelAlli"), HINT_COLOR}, {name, Color{255, 204, 0}}};
    auto& line = frame.add<Label>("", 10).at(FRAME.width / 2, 86);
    line.setRuns(runs);
    // The fitting comes after setRuns(), as the label is created empty and has no width to fit
    // before.
    line.fitted(FRAME.width - 12);
    const ButtonArt art = buttonPair("UI/ui_7_122");
    frame
        .add<TextButton>(
            art, commonText("gang.label.follow"),
            [this] {
                // The inner callback captures nothing, so it works even if the panel has gone
                // while the question was open.
                confirm(commonText("gang.label.checkFollow"), [] {
                    // The wait begins only if the request reports that it went out.
                    if (requestAllianceFollow()) waitFor<Packet_s2c_AlliJoinFollow>();
                });
            },
            Size{103, 28})
        .at(FRAME.width / 2, 52);
    // The panel stays after this press; it goes once the gang change reports that the role has no
    // gang.
    frame
        .add<TextButton>(
            art, commonText("gang.label.notFollow"), [this] { leaveGang(); }, Size{103, 28})
        .at(FRAME.width / 2, 20);
}

// Waiting is not passive: the wait button sends the same follow request as the follow panel, only
// without a question first.
void ChooseAlliancesLayer::buildWait() {
    constexpr Size FRAME{136, 102};
    auto& frame = add<DynamicScale9Sprite>("UI/ui_13_436.png", FRAME).at(SCREEN_CENTER);
    auto& wait = frame.add<TextButton>(
        buttonPair("UI/ui_7_123"), commonText("gang.label.wait"),
        [] {
            if (requestAllianceFollow()) waitFor<Packet_s2c_AlliJoinFollow>();
        },
        Size{103, 28});
    wait.caption().setColor(Color::YELLOW);
    wait.at(FRAME.width / 2, 64);
    frame
        .add<TextButton>(
            buttonPair("UI/ui_7_122"), commonText("gang.label.notWait"), [this] { leaveGang(); }, Size{103, 28})
        .at(FRAME.width / 2, 26);
}

// Sends nothing, so the player can change the choice freely until join(). The alliance must be 1
// to 3, as it indexes the emblems; the marker and the emblems are children of the same frame, so
// the position can be copied as it is.
void ChooseAlliancesLayer::choose(int alliance) {
    m_chosen = alliance;
    selection->setPosition(emblems[alliance - 1]->position());
    selection->setVisible(true);
}

// A random join has its own question, since there is no alliance to name yet. The callback
// captures the number by value, so touching another emblem later does not change what was
// confirmed.
void ChooseAlliancesLayer::join(int alliance) {
    const std::string question = alliance == ANY_ALLIANCE ? commonText("gang.label.randomJoinCheck")
                                                          : commonText("gang.label.joinCheck", allianceName(alliance));
    confirm(question, [alliance] {
        if (requestAllianceJoin(alliance)) waitFor<Packet_s2c_AlliJoin>();
    });
}

void ChooseAlliancesLayer::leaveGang() {
    // The ink:: is needed: inside the class the plain name finds this method, which takes no
    // argument, and hides the free function. The Asker ties the request to this panel.
    if (ink::leaveGang(Asker(*this))) waitFor<Packet_S2C_GangExitResult>();
}

namespace {

// The map's own figure wears the new alliance's badge.
const bool badgeFollows = [] {
    // Connected for the whole run and not to a panel, so the badge also follows a choice made when
    // none is open. Values of 0 or less name no alliance and leave the figure alone.
    allianceChosen.connect(Owner::forever(), [](int alliance) {
        if (alliance > 0) InkHero::resetAlliance(g_leadHero.roleid, alliance);
    });
    // The value itself means nothing; returning one lets the lambda run as the initializer of a
    // constant at program start.
    return true;
}();

// Navigation goes through show(), and so keeps its check for a role that already has an alliance.
const Entrance toAllianceChoice{Destination::AllianceChoice, ChooseAlliancesLayer::show};

// This opener adds the pick panel directly, without show()'s check, so it also opens for a role
// that has an alliance.
const UnlistedScreen<ChooseAlliancesLayer> unlisted{"it takes which of its three panels to show", [] {
                                                        runningScene().add<ChooseAlliancesLayer>(
                                                            ChooseAlliancesLayer::Kind::Pick,
                                                            ChooseAlliancesLayer::Z_ON_RUNNING_SCENE);
                                                    }};

}  // namespace
}  // namespace ink
