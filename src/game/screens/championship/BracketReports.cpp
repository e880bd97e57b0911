/*
 * Lists the pairings of a match's promotion stage round by round, with a tab for each round and a
 * bar that fills as the stage advances. The pairings form a binary tree: the final is node 1, and
 * node n is fed by places 2n and 2n + 1, so a round covers the ids from one power of two up to the
 * next. A championship event leads to refresh32Report(), which finds the current round, sets the
 * tabs and bar, and has fillData() list it through addRow(). Brackets are read from the shared
 * championState each time, and its info must be set before the screen is built.
 */
#include "game/screens/championship/BracketReports.h"

#include <fmt/format.h>

#include "game/screens/championship/PairingPopup.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size LIST{380, 210};
constexpr double LIST_LEFT = 92, LIST_BOTTOM = 14;
constexpr double ROW = 52;
constexpr Size BAR{8.5, 212};
constexpr double BAR_X = 78;
constexpr double TAB_X = 38, TAB_PITCH = 36;
// Tabs 1 to 5 stand for the final back to the round of 16 pairings; tab 6 lists nothing.
constexpr int TABS = 6;
constexpr Color NAME_PLAIN{255, 255, 200};
/// No round is under way before the server has set a pairing.
constexpr int NO_ROUND = 1024;

/// The number of pairings of the round of a tab, from 1: 1 for the final, 32 for the tab that lists nothing.
int roundOfTab(int tab) {
    // The same number is also the id of the round's first node: tab 3 gives 4, and its pairings
    // are nodes 4 to 7.
    return 1 << (tab - 1);
}

std::string shownName(const ChampionPlayer& player) {
    return fmt::format("{}.{}", player.characName, player.serverName);
}

}  // namespace

// The constructor and the refresh read championState.info without testing it, so this check is
// what keeps the screen from opening without it.
void BracketReports::show() {
    if (championState.info) openScreen<BracketReports>();
}

BracketReports::BracketReports() {
    initBackgroungLayer(*this, "Scene/006.jpg");
    add<DynamicSprite>("UI/535.png", Size{120, 26}).at(240, 304);
    constexpr std::array<const char*, 2> ART{"UI/ui_7_170", "UI/ui_7_171"};
    for (int match = JUNIOR_MATCH; match <= MASTER_MATCH; ++match) {
        const auto index = static_cast<std::size_t>(match - 1);
        auto& button = add<PictureButton>(buttonPair(ART[index]), Size{84, 28}, [match] {
                           // A tap on the match already shown asks for nothing. Otherwise the tap
                           // itself moves no mark; that happens when the MatchShown event arrives
                           // below.
                           if (match == championState.info->currentMatch) return;
                           waitFor<Packet_S2C_ChampionNodesInfo>();
                           chooseChampionMatch(match);
                       }).at(match == JUNIOR_MATCH ? 56 : 344, 290);
        selections[index] = button.add<DynamicActionSprite>("Effect/1320167", 0.05).at(42, 14);
        selections[index]->setVisible(match == championState.info->currentMatch);
    }
    // A node without size serves as an anchor point: refresh32Report() empties it and hangs the
    // two tip pictures 10 units above and below it.
    tip = add().sized(0, 0).at(240, 248);
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); }).at(455, 296);

    addBacking(
        add().sized(LIST.width + 8, LIST.height + 8).anchored(Anchor::BottomLeft).at(LIST_LEFT - 4, LIST_BOTTOM - 4),
        "UI/ui_13_633.png");
    list = add<ScrollView>(LIST).anchored(Anchor::BottomLeft).at(LIST_LEFT, LIST_BOTTOM);
    add<DynamicSprite>("UI/ui_4_239_1.png", BAR).at(BAR_X, LIST_BOTTOM + BAR.height / 2).sized(BAR.width, BAR.height);
    // The fill is uncovered from the foot up, as far as the promotion has come.
    progress = add().sized(BAR.width, 0).anchored(Anchor::Bottom).at(BAR_X, LIST_BOTTOM);
    // The full-height picture sits at the bottom of a node whose height changes. Clipping makes a
    // taller node uncover more of it; without it the whole fill would show at any progress.
    progress->setClipsChildren(true);
    progress->add<DynamicSprite>("UI/ui_4_239_2.png", BAR).sized(BAR.width, BAR.height).anchored(Anchor::BottomLeft);
    add<DynamicSprite>("UI/ui_4_239_3.png", BAR).at(BAR_X, LIST_BOTTOM + BAR.height / 2).sized(BAR.width, BAR.height);

    tabMenu = add<InkSingleMenu>().anchored(Anchor::BottomLeft).at(0, 0);
    for (int tab = 1; tab <= TABS; ++tab) {
        auto& button =
            tabMenu->add<PictureButton>(buttonTrio("UI/ui_7_174"), Size{48, 30}, [this, tab] { fillData(tab); })
                .at(TAB_X, LIST_BOTTOM + 16 + (TABS - tab) * TAB_PITCH);
        // Each face carries its own drawing of the round's name: plain, chosen and out of reach.
        for (const auto& [face, stem] : {std::pair{Face::Normal, "UI/542_1"}, std::pair{Face::Selected, "UI/542_2"},
                                         std::pair{Face::Disabled, "UI/542_3"}}) {
            button.face(face)->add<DynamicSprite>(fmt::format("{}_{}.png", stem, tab)).at(button.size().center());
        }
        tabs[static_cast<std::size_t>(tab - 1)] = button;
    }

    championChanged.connect(*this, [this](const ChampionEvent& event) {
        if (event.change == ChampionChange::MatchShown) {
            selections[0]->setVisible(event.matchID == JUNIOR_MATCH);
            selections[1]->setVisible(event.matchID != JUNIOR_MATCH);
        }
        // The shown match's pairings, and any single pairing decided in either match, list the current round again.
        const bool shown = championState.info && event.matchID == championState.info->currentMatch;
        // A nodeID of 0 marks a change that names no single pairing; it counts only for the match
        // on show. The list is drawn from the current match in both cases.
        if (event.change == ChampionChange::Nodes && (shown || event.nodeID != 0)) refresh32Report();
    });
    // Comes last because it uses the tabs, the bar, the tip and the list created above.
    refresh32Report();
}

void BracketReports::refresh32Report() {
    tip->removeAllChildren();
    const ChampionBracket* bracket = championState.bracket(championState.info->currentMatch);
    // The first key has to be the smallest id, so this relies on nodes being ordered by id. Zero
    // stands for no bracket or no pairing yet.
    const int first = bracket && !bracket->nodes.empty() ? bracket->nodes.begin()->first : 0;
    int round = NO_ROUND;
    double fill = 0;
    int tipNumber = 0;
    // Ids 1 to 31 are pairings; the players' own places start at 32.
    if (first >= 1 && first <= 31) {
        // The round of the earliest pairing set: 1 for the final, 2 for the semi-finals, ... 16 for the first.
        round = 1;
        while (round * 2 <= first) round *= 2;
        // Counts rounds from the final: 1 gives stage 1, 4 gives stage 3 and 16 gives stage 5.
        const int stage = [round] {
            int depth = 1;
            for (int pairings = round; pairings > 1; pairings /= 2) ++depth;
            return depth;
        }();
        const ChampionNode* final = bracket->node(FINAL_NODE);
        const bool over = round == 1 && final && final->winID > 0;
        // The first round fills 1/6 of the bar, the quarter-finals 3/6, an undecided final 5/6 and
        // a decided one all of it. The 6.0 keeps the division from being cut to whole numbers.
        fill = over ? 1 : (6.0 - stage) / 6;
        tipNumber = over ? 0 : stage;
    }
    if (tipNumber > 0) {
        tip->add<DynamicSprite>(fmt::format("UI/540_{}.png", tipNumber), Size{160, 20}).at(0, 10);
        tip->add<DynamicSprite>("UI/539.png", Size{160, 16}).at(0, -10);
    }
    progress->setSize({BAR.width, BAR.height * fill});

    for (int tab = 1; tab <= TABS; ++tab) {
        Button& button = *tabs[static_cast<std::size_t>(tab - 1)];
        // Rounds already reached can be opened, later ones cannot. With round at 4, tabs 3 to 6
        // are enabled while the semi-finals and the final stay out of reach.
        button.setEnabled(round != NO_ROUND && roundOfTab(tab) >= round);
        if (roundOfTab(tab) == round) tabMenu->singleSelectItem(button);
    }
    if (round == NO_ROUND) {
        // Every tab is disabled at this point, so none may stay selected, and listing the last tab
        // simply empties the list.
        tabMenu->clearSelectedItem();
        return fillData(TABS);
    }
    int tab = 1;
    while (roundOfTab(tab) < round) ++tab;
    // A refresh goes back to the current round, even if the player was looking at an earlier one.
    fillData(tab);
}

void BracketReports::fillData(int tab) {
    listed = roundOfTab(tab);
    rows = 0;
    list->content().removeAllChildren();
    const ChampionBracket* bracket = championState.bracket(championState.info->currentMatch);
    // The round that lists nothing leaves the list's scroll size as it was.
    if (tab >= TABS) return;
    if (!bracket) return list->setContentSize(LIST);
    std::vector<std::tuple<int, const ChampionPlayer*, const ChampionPlayer*>> pairings;
    // For tab 2 these are nodes 2 and 3, whose players are the holders of places 4 to 7.
    for (int node = roundOfTab(tab); node < roundOfTab(tab + 1); ++node) {
        if (!bracket->node(node)) continue;
        // A pairing whose first place has no holder yet is left out. A missing second one is kept
        // as null, and addRow() shows a notice instead of an opponent.
        const ChampionPlayer* first = bracket->holder(2 * node);
        if (first) pairings.emplace_back(node, first, bracket->holder(2 * node + 1));
    }
    // Pairings are gathered before any row is made, since rows are placed from the top and need
    // the full height first. Sixteen take 832 units; four take 208 and are raised to the list's
    // own 210.
    const double height = std::max(LIST.height, ROW * static_cast<double>(pairings.size()));
    list->setContentSize({LIST.width, height});
    for (const auto& [node, first, second] : pairings) {
        addRow(node, *first, second);
        // addRow() has already raised rows, so the first row gets rows - 1 = 0 and its top edge
        // lies at the full height.
        list->content().children().back()->at(0, height - ROW * (rows - 1));
    }
    list->scrollToStart();
}

void BracketReports::addRow(int nodeID, const ChampionPlayer& first, const ChampionPlayer* second) {
    // Counted before the backing is chosen, so odd rows, starting with the first, take one picture
    // and even rows the other.
    ++rows;
    auto& row = list->content().add().sized(LIST.width, ROW).anchored(Anchor::TopLeft);
    addBacking(row, rows % 2 ? "UI/ui_13_633_02.png" : "UI/ui_13_633_01.png");
    const auto colorOf = [](const ChampionPlayer& player) {
        return player.characName == g_leadHero.rolename ? Color::GREEN : NAME_PLAIN;
    };
    row.add<Label>(shownName(first), 10, colorOf(first)).anchored(Anchor::Left).at(12, ROW / 2).fitted(130);
    if (!second) {
        row.add<Label>(commonText("champion.grade.tip"), 10, Color::GREEN)
            .anchored(Anchor::Left)
            .at(196, ROW / 2)
            .fitted(150);
        // Without an opponent there is no fight to report, so the row ends before the report
        // button.
        return;
    }
    row.add<DynamicSprite>("UI/ui_4_238.png", Size{30, 24}).at(166, ROW / 2);
    row.add<Label>(shownName(*second), 10, colorOf(*second)).anchored(Anchor::Left).at(196, ROW / 2).fitted(110);
    // The closure holds a handle to the list rather than a plain reference, so that a tap can
    // first test whether the list is still there.
    const Handle<const ScrollView> view(*list);
    row.add<TextButton>(
           buttonPair("UI/ui_7_65"), commonText("battle.label.report"),
           [this, view, nodeID] {
               // Taps during a scroll are ignored. The wait that follows begins only if
               // askPairingFights() returns true.
               if (!view || view->isMoving()) return;
               // The usual time-out: without one, a reply lost on the way would hold the screen for good. The fights
               // open over this list only, while it is still open.
               if (askPairingFights(nodeID, Asker(*this))) waitFor<Packet_S2C_ChampionQueryPromotionReport>();
           },
           Size{50, 24})
        .at(LIST.width - 32, ROW / 2);
}

const UnlistedScreen<BracketReports> unlisted{"opened from the championship's screen", [] {
                                                  // Supplies the least that show() and the constructor
                                                  // need. Info already present is kept, and
                                                  // try_emplace leaves an existing junior bracket
                                                  // untouched.
                                                  if (!championState.info) championState.info = ChampionInfo{};
                                                  championState.brackets.try_emplace(JUNIOR_MATCH);
                                                  BracketReports::show();
                                              }};

}  // namespace ink
