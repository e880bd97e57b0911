// The seal event's panels on the border land: sealing, the time left, the two rankings and the outcome.
#include "game/screens/alliance/SealPanels.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/TextEdition.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_league.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Stacking.h"
#include "platform/engine/Label.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr double TICK_SECONDS = 0.5;
constexpr Color RED{255, 0, 0}, GREEN{0, 255, 0}, PALE{255, 240, 200};
// FIRST_MEDAL is the number just before the first medal picture, because drawRoles adds the row
// index plus one to it.
constexpr int MAX_ROLE_ROWS = 10, COLLAPSED_ROLE_ROWS = 3, FIRST_MEDAL = 576;
constexpr double ROLE_ROW = 23, GANG_ROW = 12;
constexpr Size BOARD{150, ROLE_ROW};
constexpr Size DRAWER = AllianceOptions::SEAL_SIZE;
// DRAWER_PEEK is the width of the options that stays on the screen while the drawer is shut.
constexpr double DRAWER_PEEK = 10, SLIDE_SECONDS = 0.3;

int gangMaxSealPoint() {
    return g_leagueConfig->seal.gangMaxSealPoint;
}

bool hasNoGang() {
    return g_leadHero.iGangId == 0;
}

// Both the gang id and the gang's own record are needed. With either of them lacking the name is
// empty, and the record is not dereferenced.
std::string ownGangName() {
    return !hasNoGang() && g_kGangInfo.own ? g_kGangInfo.own->sGangName : "";
}

std::string emblemOf(int alliance) {
    return fmt::format("UI/290_{}.png", alliance);
}

// Joins the texts of the line's direct child labels with single spaces, leaving out pictures,
// hidden labels and empty ones. A ranked row whose place is shown as a medal therefore starts with
// the role's name, while a row further down starts with its rank number.
std::string lineText(const Node& line) {
    std::string text;
    for (const Node* child : line.children()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (!label || !label->isVisible() || label->text().empty()) continue;
        if (!text.empty()) text += ' ';
        text += label->text();
    }
    return text;
}

}  // namespace

// Sealing

AlliSealBar::AlliSealBar(const Packet_s2c_AlliUpdateSealInfo& progress, std::function<void()> onCancel,
                         std::function<bool(Point)> spares)
    : onCancel(std::move(onCancel)), spares(std::move(spares)), readyTime(progress.max_ready_time) {
    setSize(SIZE);
    setAnchor(Anchor::Bottom);
    // Above the chat line.
    setPosition({SCREEN.width / 2, 30});
    setTouchPriority(TOUCH_WINDOW + 1);
    add<DynamicScale9Sprite>("UI/ui_13_237.png", SIZE).anchored(Anchor::BottomLeft).setOpacity(200);
    stateText = add<Label>(commonText("LEAGUE_78"), 10, Color::YELLOW).at(SIZE.width / 2, SIZE.height - 8);
    // A gap keeps the caption from running into the description beside it.
    add<Label>(commonText(hasNoGang() ? "LEAGUE_92" : "LEAGUE_76"), 10, PALE)
        .anchored(Anchor::Left)
        .at(8, SIZE.height - 20)
        .fitted(SIZE.width / 2 - 14);
    // Kept in a member because update() rewrites it for a player without a gang; the caption to
    // its left stays as chosen here.
    description = add<Label>(commonText("LEAGUE_97", gangMaxSealPoint()), 9, PALE)
                      .anchored(Anchor::Left)
                      .at(SIZE.width / 2, SIZE.height - 20)
                      .fitted(SIZE.width / 2 - 8);
    readyText = add<Label>(commonText("LEAGUE_75", readyTime), 9, RED).anchored(Anchor::Left).at(8, 26).fitted(84);
    readyBar =
        add<PictureBar>("UI/ui_4_275_1.png", "UI/ui_4_275_2.png", Size{116, 8}).anchored(Anchor::Left).at(96, 26);
    readyBar->update(0, 1);
    pointsBar =
        add<PictureBar>("UI/ui_4_276_1.png", "UI/ui_4_276_2.png", Size{204, 10}).anchored(Anchor::Left).at(8, 10);
    pointsText = add<Label>("", 8, Color::WHITE).at(SIZE.width / 2, 10);
    showPoints(progress.current_gang_seal_point);
    // The timer is kept so that tick() can stop it once the bar is full; the panel itself stays
    // open after that, until cancel() or its removal.
    readiness = every(TICK_SECONDS, [this] { tick(); });
}

void AlliSealBar::tick() {
    // A readiness time of none is ready at once, rather than counting below zero for ever.
    const double fraction = readyTime > 0 ? elapsed / readyTime : 1;
    // With a readiness time of 3, elapsed runs 0, 0.5, 1 and so on, and the seventh tick finds 3 /
    // 3 and ends the wait. Half seconds add up exactly in a double, so a whole number of seconds
    // is met without rounding error.
    if (fraction >= 1) {
        readiness.cancel();
        ready = true;
        readyBar->update(1, 1);
        readyText->setText(commonText("LEAGUE_84"));
        stateText->setText(commonText("LEAGUE_79"));
        return;
    }
    readyBar->update(fraction, 1);
    // The cast drops the fraction: at 0.5 s of 3 the text shows 2, and during the last second it
    // shows 0 before the ready text replaces it.
    readyText->setText(commonText("LEAGUE_75", static_cast<int>(readyTime - elapsed)));
    // Added after drawing, so the first tick still draws an empty bar and the full time.
    elapsed += TICK_SECONDS;
}

void AlliSealBar::showPoints(int points) {
    const int most = gangMaxSealPoint();
    // A configured maximum of zero or less is replaced by 1 for the bar, so that its share is not
    // taken of zero. The text below still shows the configured figure.
    pointsBar->update(points, most > 0 ? most : 1);
    pointsText->setText(fmt::format("{}/{}", points, most));
}

void AlliSealBar::update(const Packet_s2c_AlliUpdateSealInfo& progress) {
    // The gang is looked up at each update. With one, the gang's points are shown and the
    // description keeps its first text; without one, the player's own points go both to the bar
    // and into the description.
    if (!hasNoGang()) return showPoints(progress.current_gang_seal_point);
    showPoints(progress.current_self_seal_point);
    description->setText(commonText("LEAGUE_77", progress.current_self_seal_point));
}

void AlliSealBar::cancel() {
    // Moved out before the removal, since the members may be gone after it. The callback runs last
    // and so finds the panel already off the screen.
    const auto ended = std::move(onCancel);
    removeFromParent();
    if (ended) ended();
}

Claim AlliSealBar::onTouchBegan(const Touch& touch) {
    // The test for an empty function comes first because spares is optional and calling an empty
    // std::function throws. There is no hit test here, so a touch on the panel itself ends the
    // sealing as well, unless spares claims that point.
    if (spares && spares(touch.location)) return Claim::Pass;
    cancel();
    return Claim::Share;
}

// The event's panels

AlliSealPanels::AlliSealPanels(const AllianceOptionHandlers& options) {
    // The node covers the whole screen and holds one group for each corner or edge. The children
    // of a group are placed relative to its own point, so moving a group moves all that belongs to
    // it.
    setSize(SCREEN);
    // The time left, at the top centre. It reads nought until the first broadcast, and shows that broadcast's count at
    // once rather than at the next second: a clock at nought for a second would tell the player the event is over.
    auto& clock = add().at(SCREEN.width / 2, SCREEN.height - 12);
    // The caption ends 2 to the left of the group's point and the value starts 2 to the right, so
    // a change in the length of one does not shift the other.
    clock.add<Label>(commonText("LEAGUE_91"), 10, Color::YELLOW).anchored(Anchor::Right).at(-2, 0);
    timeValue = clock.add<CountdownLabel>(Countdown{}, 10, RED)
                    .anchored(Anchor::Left)
                    .at(2, 0)
                    .heldAtLastSecond()
                    .keepingStep();

    // The gangs, at the top left.
    auto& gangs = add().at(6, SCREEN.height - 16);
    gangs.add<DynamicSprite>("UI/576.png").anchored(Anchor::TopLeft);
    // The own gang's line stands at -30 and the ranked gangs start one GANG_ROW lower, at -42.
    auto& own = gangs.add().at(0, -30);
    gangRank = own.add<Label>("", 9, Color::YELLOW).anchored(Anchor::Left);
    // Without an alliance the id would be 0, so the picture of alliance 1 is loaded in its place.
    // It starts hidden, and redraw() shows it only for a player with a gang.
    gangEmblem = own.add<DynamicSprite>(emblemOf(std::max(g_leadHero.alliance_id, 1)));
    gangEmblem->scaled(0.5).at(26, 0).visible(false);
    gangName = own.add<Label>(ownGangName(), 9, Color::YELLOW).anchored(Anchor::Left).at(36, 0).fitted(60);
    gangName->setVisible(false);
    gangScore = own.add<Label>("", 9, Color::YELLOW).anchored(Anchor::Left).at(100, 0);
    gangRows = gangs.add().at(0, -30 - GANG_ROW);

    // The options, pushed off the left edge but for a handle.
    optionDrawer = add().at(DRAWER_PEEK - DRAWER.width, SCREEN.height * 0.25);
    optionDrawer->add<AllianceOptions>(true, options);
    // The button starts 4 inside the drawer's right edge and is 14 wide. With the drawer shut,
    // that edge stands at x = 10, so the button covers x from 6 to 20 and can be pressed.
    optionDrawer->add<Button>(Size{14, 36}, [this] { slideOptions(); })
        .anchored(Anchor::Left)
        .at(DRAWER.width - 4, DRAWER.height / 2)
        .add<DynamicSprite>("UI/ui_4_293.png")
        .at(7, 18);

    // The roles, at the top right.
    auto& roles = add().at(SCREEN.width - 6, SCREEN.height - 16);
    // The toggle only records the choice. The board keeps its present layout until a new ranking
    // copies the choice to rolesExpanded and a redraw follows.
    auto& expand = roles.add<Toggle>([this](bool on) { isExpandScorRank = on; });
    constexpr Size TOGGLE{22, 22};
    expand.addFace<DynamicSprite>(Face::Normal, "UI/ui_7_207_1.png", TOGGLE).sized(TOGGLE);
    expand.addFace<DynamicSprite>(Face::Selected, "UI/ui_7_207_2.png", TOGGLE).sized(TOGGLE);
    expand.setSize(TOGGLE);
    expand.anchored(Anchor::TopRight);
    roleBoard = roles.add().at(-BOARD.width, -20);
    // The own line is a sibling of roleBoard, not its child: drawRoles() clears the board at each
    // redraw, while this line with its three labels has to survive and is merely moved.
    ownLine = roles.add();
    ownRank = ownLine->add<Label>("", 9, Color::YELLOW).at(8, 0);
    ownName = ownLine->add<Label>(g_leadHero.rolename, 9, Color::YELLOW).anchored(Anchor::Left).at(20, 0).fitted(64);
    ownScore = ownLine->add<Label>("", 9, Color::YELLOW).anchored(Anchor::Left).at(88, 0).fitted(56);

    // The first redraw writes through the handles set above, so it has to stay after all of them.
    redraw();
    // This signal copies the choice but draws nothing. If it is raised before
    // allianceSealBoardChanged, the redraw for the same ranking already uses the new layout.
    allianceSealRolesRanked.connect(*this, [this] { rolesExpanded = isExpandScorRank; });
    allianceSealBoardChanged.connect(*this, [this] { redraw(); });
}

void AlliSealPanels::redraw() {
    // Every redraw restarts the clock from the board's time, or from an empty countdown when the
    // board has none yet.
    timeValue->restart(g_alliSealBoard.timeLeft.value_or(Countdown{}));
    const AllianceSealBoard& board = g_alliSealBoard;
    // A rank of zero stands for no ranking yet. The own gang's line is then left as it is, which
    // at first means blank and hidden.
    if (board.gangRank != 0) {
        gangRank->setText(std::to_string(board.gangRank));
        gangScore->setText(std::to_string(board.gangScore));
        gangName->setVisible(!hasNoGang());
        gangEmblem->setVisible(!hasNoGang());
    }
    if (board.ownRank != 0) ownRank->setText(std::to_string(board.ownRank));
    // Unlike the rank, the score is written at every redraw, also while the rank is zero.
    ownScore->setText(joinWords({board.ownScore, uncapitalized(commonText("EXCHANGE_SCORE_1"))}));
    drawGangs();
    drawRoles();
}

void AlliSealPanels::drawGangs() {
    // The rows are rebuilt from nothing at each redraw, so no node in them may be kept elsewhere.
    // They go down by 12 each, to 0, -12, -24 within gangRows, and there is no limit on their
    // number here.
    gangRows->removeAllChildren();
    double y = 0;
    for (const AlliSealGangRank& gang : g_alliSealBoard.gangs) {
        auto& row = gangRows->add().at(0, y);
        row.add<Label>(std::to_string(gang.rank), 8, Color::WHITE).anchored(Anchor::Left);
        row.add<DynamicSprite>(emblemOf(gang.alli_id)).scaled(0.5).at(26, 0);
        row.add<Label>(gang.name, 8, Color::WHITE).anchored(Anchor::Left).at(36, 0).fitted(60);
        row.add<Label>(std::to_string(gang.score), 8, Color::WHITE).anchored(Anchor::Left).at(100, 0);
        y -= GANG_ROW;
    }
}

void AlliSealPanels::drawRoles() {
    // This also removes the nodes behind roleBacking and roleRows, which is why both are assigned
    // anew below.
    roleBoard->removeAllChildren();
    const auto& ranked = g_alliSealBoard.roles;
    const int count = static_cast<int>(ranked.size());
    // Collapsed, the board stands three rows high however few roles are ranked yet; expanded, it holds the ranked
    // ones, ten at most.
    const int rows = rolesExpanded ? std::min(count, MAX_ROLE_ROWS) : COLLAPSED_ROLE_ROWS;
    // One row more than the ranked ones, for the player's own line. Collapsed, that is 23 * 4 =
    // 92; expanded with 14 ranked roles, 23 * 11 = 253; expanded with only two, 69, which is lower
    // than the collapsed board.
    const double height = ROLE_ROW * (rows + 1);
    auto& backing = roleBoard->add<DynamicScale9Sprite>("UI/ui_13_237.png", Size{BOARD.width, height});
    backing.anchored(Anchor::TopLeft).setOpacity(150);
    roleBacking = backing;
    // The rows get a parent of their own, so that roleLines() can walk them without meeting the
    // backing.
    roleRows = roleBoard->add();
    // The player's own line takes the board's last row, under the ranked ones, so that it reads on the board's
    // backing and not over the names of the figures on the map.
    ownLine->setPosition({-BOARD.width + 4, -20 - ROLE_ROW * (rows + 0.5)});
    // Both bounds are needed. Collapsed with two ranked roles, rows is 3 but only two entries
    // exist, so the third row stays blank instead of being read past the end.
    for (int i = 0; i < std::min(rows, count); ++i) {
        const AlliSealRoleRank& role = ranked[i];
        // The half places the row's middle: -11.5 for the first, -34.5 for the second.
        auto& row = roleRows->add().at(4, -ROLE_ROW * (i + 0.5));
        // The medal goes by the position in the list, not by role.rank, so the list is taken to
        // come in ranking order. The first three rows use pictures 577, 578 and 579.
        if (i < 3) {
            row.add<DynamicSprite>(fmt::format("UI/{}.png", FIRST_MEDAL + i + 1)).at(8, 0);
        } else {
            row.add<Label>(std::to_string(role.rank), 8, Color::WHITE).at(8, 0);
        }
        row.add<Label>(role.role_name.name, 8, Color::WHITE).anchored(Anchor::Left).at(20, 0).fitted(64);
        row.add<Label>(joinWords({role.score, uncapitalized(commonText("EXCHANGE_SCORE_1"))}), 8, Color::WHITE)
            .anchored(Anchor::Left)
            .at(88, 0)
            .fitted(56);
    }
}

void AlliSealPanels::slideOptions() {
    optionsShown = !optionsShown;
    // Without this, a press during a slide would leave two moves working on the drawer at once.
    // The new move starts from wherever the drawer stands.
    optionDrawer->stopAllActions();
    // moveTo sets both coordinates, so the height has to equal the one given in the constructor or
    // the drawer would drift up or down.
    optionDrawer->run(moveTo(SLIDE_SECONDS, {optionsShown ? 0.0 : DRAWER_PEEK - DRAWER.width, SCREEN.height * 0.25}));
}

std::string AlliSealPanels::timeLeft() const {
    return timeValue->text();
}

// Gives only the rows drawn at present, three at most while collapsed, and leaves out the player's
// own line.
std::vector<std::string> AlliSealPanels::roleLines() const {
    std::vector<std::string> lines;
    if (!roleRows) return lines;
    for (const Node* row : roleRows->children()) lines.push_back(lineText(*row));
    return lines;
}

// The outcome

AlliSealResultPanel::AlliSealResultPanel(const Packet_s2c_AlliSealEndRoleNtf& outcome) {
    constexpr Size PANEL{280, 230};
    auto& panel = add<DynamicScale9Sprite>("UI/ui_13_237.png", PANEL).at(SCREEN.width / 2, SCREEN.height / 2);
    const double top = PANEL.height;
    panel.add<DynamicSprite>("UI/581.png").at(PANEL.width / 2, top - 14);
    // The tips of what the event paid come just before the panel; they move above it, as over a window's title, and
    // leave its names, rank and rewards readable. The strip above holds the newest; older ones, which the panel's
    // reward lines repeat, go.
    InkTipLayer::sharedTip().keepClearOf(panel, InkTipLayer::Side::Above);

    const int winner = outcome.outcome.win_alliance_id;
    // Indexed by the alliance number. Entry 0 serves an outcome without a winner and repeats the
    // picture of alliance 1.
    static constexpr const char* EMBLEMS[] = {"UI/ui_4_165_3.png", "UI/ui_4_165_3.png", "UI/ui_4_165_1.png",
                                              "UI/ui_4_165_2.png"};
    // A number outside 1 to 3 falls back to entry 0, so the index stays within the array.
    panel.add<DynamicSprite>(EMBLEMS[winner >= 1 && winner <= 3 ? winner : 0]).scaled(0.5).at(60, top - 66);
    if (winner != 0) {
        panel.add<Label>(numberedText("gang.label.allianceName", winner), 11, GREEN).at(60, top - 98);
        panel.add<DynamicSprite>("UI/584.png").scaled(0.6).at(86, top - 46);
    }

    auto& names = panel.add().at(110, top - 50);
    names.add<DynamicSprite>("UI/582.png").anchored(Anchor::Left);
    // Without a name only the label is left out; the picture that heads the line stays. The second
    // name below works the same way.
    if (!outcome.outcome.winner.name.empty())
        names.add<Label>(outcome.outcome.winner.name, 10, Color::WHITE).anchored(Anchor::Left).at(64, 0).fitted(96);
    names.add<DynamicSprite>("UI/583.png").anchored(Anchor::Left).at(0, -24);
    if (!outcome.outcome.killer.name.empty())
        names.add<Label>(outcome.outcome.killer.name, 10, Color::WHITE).anchored(Anchor::Left).at(64, -24).fitted(96);

    auto& rewards = panel.add<DynamicScale9Sprite>("UI/585.png", Size{250, 90}).at(PANEL.width / 2, 78);
    rewards.add<Label>(joinWords({commonText("LEAGUE_82"), std::to_string(outcome.my_rank)}), 10, Color::YELLOW)
        .anchored(Anchor::Left)
        .at(10, 78);
    rewards.add<Label>(commonText("LEAGUE_83"), 10, Color::YELLOW).anchored(Anchor::Left).at(10, 62);
    // The first reward shares the line of its caption at 62. With money, the items begin at 50;
    // without it, the first item moves up to 62.
    double y = 62;
    if (outcome.money > 0) {
        rewards
            .add<Label>(capitalized(joinWords({commonText("general.tip.money"), "  ", formatWhole(outcome.money)})), 9)
            .anchored(Anchor::Left)
            .at(90, y);
        y -= GANG_ROW;
    }
    for (const AlliSealRewardItem& item : outcome.items) {
        // An item that this edition's table lacks has no name to show: its line is left out.
        const ItemConfig* row = g_items.find(item.item_model_id);
        // Skipped before y is lowered, so an item left out leaves no gap in the list.
        if (!row) continue;
        rewards.add<Label>(fmt::format("{} * {}", row->itemName, item.count), 9).anchored(Anchor::Left).at(90, y);
        y -= GANG_ROW;
    }

    // The panel goes first, also when the way back asks about a load and the player stays.
    panel
        .add<TextButton>(buttonPair("UI/ui_7_16"), commonText("common.label.ok"),
                         [this] {
                             // After close() nothing of this panel is used any more: backToCity()
                             // is static and needs no object from here.
                             close();
                             AllianceLayer::backToCity();
                         })
        .at(PANEL.width / 2, 18);
}

// The sample fills both names, an alliance within 1 to 3, money and an item, so that it goes
// through the optional parts of the panel too.
const ListedScreen<AlliSealResultPanel> listed{[] {
    openScreen<AlliSealResultPanel>(Packet_s2c_AlliSealEndRoleNtf{
        .outcome = {.hero_id = 100001,
                    .winner = {.innerForceLevel = 40, .name = asServedInTextEdition("温如玉", "Ngọc")},
                    .win_alliance_id = 2,
                    .win_gang_name = asServedInTextEdition("刀", "Đao"),
                    .killer = {.innerForceLevel = 26, .name = asServedInTextEdition("唐不二", "Nhị")}},
        .my_rank = 3,
        .money = 250000,
        .items = {{.item_model_id = 400241, .quality = 1, .count = 10}}});
}};

}  // namespace ink
