/*
 * Lets the player pick one of the account's roles by scrolling a list, then logs in with it. The
 * signal roleAccountListed leads to show(), which either logs in directly or opens the scene with
 * its own vector of roles. Scrolling turns the list's offset into a row number, select() stores it
 * in `current`, and updateSelRole() redraws the display from it. The start button reads `current`
 * when it is pressed and hands that role's id to logInAs(). Row numbers, offsets and the default
 * row are valid only with at least one role, which show() ensures.
 */
#include "game/screens/login/MultiRoleLayer.h"

#include <algorithm>
#include <utility>

#include "game/entry/Connection.h"
#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/LoginState.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr Size VIEW{217, 235};
constexpr Size ROW{217, 48.5};
constexpr double ROW_PITCH = 60;
constexpr Size DISPLAY{307.5, 68.5};
constexpr Point VIEW_CORNER{14, 30};
constexpr double FADE_SECONDS = 0.5;
constexpr double LOGIN_TIMEOUT = 15;

// The comma expression exists for its side effect: the signal is connected while the program's
// statics are set up, and the constant merely holds `true`.
const bool listed = (roleAccountListed.connect(Owner::forever(), [] { MultiRoleLayer::show(); }), true);

// userLogin() is given no role, so the id is put into the preferences first.
void logInAs(std::int64_t roleId) {
    preferences().setInteger(pref::ROLE_ID, roleId);
    preferences().flush();
    userLogin();
}

/// Head, name, level and marks, for a row and for the display; `left` is the middle of their left edge.
void addSummary(Node& parent, const QueriedRole& role, Point left) {
    const Point head = left + Point{28, 0};
    parent.add<DynamicSprite>("UI/ui_4_224.png").at(head).sized(48, 48);
    parent.add<DynamicSprite>(fmt::format("RoleHeads/{}.png", roleHeadPicture(role.heroId))).at(head).sized(44, 44);

    const Point text = left + Point{60, 0};
    // The name is anchored at its left end, so position plus width is where the fitted text stops;
    // the round's mark goes 9 beyond that.
    const Label& name = parent.add<Label>(role.name, 9, colorByInnerLevel(role.innerForceLevel))
                            .at(text + Point{0, 9})
                            .anchored(Anchor::Left)
                            .fitted(120);
    if (role.innerForceRound != 0) {
        parent.add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", role.innerForceRound))
            .at(name.position() + Point{name.width() + 9, 0});
    }
    parent.add<Label>(fmt::format("LV.{}", role.level), 9, TEXT_PLAIN).at(text - Point{0, 9}).anchored(Anchor::Left);
    if (role.isDefault == 1) {
        parent.add<Label>(commonText("LOGIN_12"), 9, Color::GREEN)
            .at(text + Point{44, -9})
            .anchored(Anchor::Left)
            .fitted(100);
    }
}

// Round 0 has no number in the path: model "a" gives "NPCModel/a_dj", and in round 2
// "NPCModel/a_2_dj".
std::string idleAnimation(const HeroConfig& hero, int round) {
    if (round == 0) return fmt::format("NPCModel/{}_dj", hero.model);
    return fmt::format("NPCModel/{}_{}_dj", hero.model, round);
}

}  // namespace

void MultiRoleLayer::show() {
    // An account without roles logs in with id 0.
    if (g_roleAccount.size() < 2) return logInAs(g_roleAccount.empty() ? 0 : g_roleAccount.front().id);

    runAppScene([](Scene& scene) { scene.add<MultiRoleLayer>(g_roleAccount); }, FADE_SECONDS);
}

MultiRoleLayer::MultiRoleLayer(std::vector<QueriedRole> accountRoles) : roles(std::move(accountRoles)) {
    initBackgroungLayer(*this, "UI/ui_13_599.jpg");
    add<DynamicSprite>("UI/ui_13_595.png").at(VIEW_CORNER + VIEW.center()).sized(VIEW.width + 16, VIEW.height + 16);
    add<DynamicSprite>("UI/497.png").at(240, 298);
    add<DynamicSprite>("UI/498.png").at(VIEW_CORNER.x + VIEW.width / 2, 11);
    add<DynamicSprite>("UI/ui_13_598.png").at(375, 92).sized(130, 26);
    nameLabel = add<Label>("", 12, TEXT_HEADING).at(375, 92).fitted(110);

    addList();
    // It lies over the middle row, whose role it shows.
    const Point middleRow = VIEW_CORNER + Point{-8, VIEW.height / 2};
    display = add<DynamicSprite>("UI/ui_13_597.png").at(middleRow).anchored(Anchor::Left).sized(DISPLAY);
    // Called directly, because select() does nothing for a row that is already current.
    updateSelRole();

    const ButtonArt art = buttonTrio("UI/ui_7_39");
    const auto start = [this] {
        // A role picked again once the wait gave up is a second login: the answer to the first closes nothing.
        waitUntil<Packet_S2C_LoginResult>([] { return pendingLogin.peek() == nullptr; }, {.timeout = LOGIN_TIMEOUT});
        logInAs(roles[current].id);
    };
    add<PictureButton>(art, Size{115, 30}, start).at(375, 48).withPicture("UI/499.png");
}

void MultiRoleLayer::addList() {
    list = add<ScrollView>(VIEW).at(VIEW_CORNER);
    // Half a view of room at each end lets the first and the last row reach the middle.
    const double height = (count() - 1) * ROW_PITCH + VIEW.height;
    list->setContentSize({VIEW.width, height});
    for (int row = 0; row < count(); ++row) {
        // Heights count upwards, so row 0 is the topmost. With three rows the content is 355 high
        // and the rows' centres are at 237.5, 177.5 and 117.5.
        const Point center{VIEW.width / 2, height - VIEW.height / 2 - row * ROW_PITCH};
        auto& strip = list->content().add<DynamicSprite>("UI/ui_13_596.png").at(center).sized(ROW);
        addSummary(strip, roles[row], {0, ROW.height / 2});
        // If several roles are marked as default the last one wins; if none is, row 0 stays
        // current.
        if (roles[row].isDefault == 1) current = row;
    }
    // The offset is set before the signals are connected, since their handlers may redraw
    // `display`, which the constructor creates only after this method.
    list->setOffset(offsetOf(current));

    // The display follows the finger; a list that coasts on after it shows its row once it has come to rest.
    list->scrolled.connect(*this, [this] {
        if (list->isDragging()) select(rowInTheMiddle());
    });
    list->stopped.connect(*this, [this] {
        select(rowInTheMiddle());
        // A list at rest between two rows is moved to the exact place of the chosen one.
        if (list->offset() != offsetOf(current)) list->setOffset(offsetOf(current));
    });
}

// Adding 0.5 before the floor rounds to the nearest row. With three rows, an offset of -95 gives 2
// rows below and so row 0. The clamp covers a list pulled past its ends: at -200 the result would
// be -1.
int MultiRoleLayer::rowInTheMiddle() const {
    const int rowsBelow = floorToInt(-list->offset().y / ROW_PITCH + 0.5);
    return std::clamp(count() - 1 - rowsBelow, 0, count() - 1);
}

// The inverse of rowInTheMiddle(): of three rows, row 0 is at -120 and row 2 at 0.
Point MultiRoleLayer::offsetOf(int row) const {
    return {0, -(count() - 1 - row) * ROW_PITCH};
}

void MultiRoleLayer::select(int row) {
    if (std::exchange(current, row) != row) updateSelRole();
}

void MultiRoleLayer::updateSelRole() {
    const QueriedRole& role = roles[current];
    display->removeAllChildren();
    nameLabel->setText(role.name);
    addSummary(*display, role, {8, DISPLAY.height / 2});
    // A hero that the table lacks leaves out the figure only. The figure's place counts from the
    // display's corner: the left edge is at x 6, so 369 comes to 375, in line with the name plate.
    if (const HeroConfig* hero = g_heroes.find(role.heroId)) {
        display->add<DynamicActionSprite>(idleAnimation(*hero, role.innerForceRound), 0.3).at(369, 58).scaled(1.7);
    }
}

const UnlistedScreen<MultiRoleLayer> unlisted{"comes before the city"};

}  // namespace ink
