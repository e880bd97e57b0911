#pragma once

#include <array>

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicActionSprite;
class InkSingleMenu;
class DynamicSprite;
class ScrollView;

/// The pairings of the shown match's bracket, a round at a time, with how far the promotion has come; each pairing
/// with two players has its fights.
class BracketReports : public ModalScreen {
public:
    static void show();

    BracketReports();

    /// The round whose tab is chosen: the number of its pairings, 1 for the final.
    int listedRound() const { return listed; }
    int rowCount() const { return rows; }
    const ScrollView& pairingList() const { return *list; }
    /// The part of the bar that shows its fill.
    const Node& progressBar() const { return *progress; }

private:
    /// The round under way, the bar and the tip; lists that round.
    void refresh32Report();
    /// Lists the pairings of a round, by its tab from 1.
    void fillData(int tab);
    void addRow(int nodeID, const ChampionPlayer& first, const ChampionPlayer* second);

    std::array<Handle<DynamicActionSprite>, 2> selections;
    std::array<Handle<Button>, 6> tabs;
    Handle<InkSingleMenu> tabMenu;
    Handle<Node> progress;
    Handle<Node> tip;
    Handle<ScrollView> list;
    int listed = 0;
    int rows = 0;
};

}  // namespace ink
