#pragma once

#include <map>

#include "game/state/PetStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class ScrollView;
class CallSuitTab;

/// The pet's looks, over the pet screen: the stages that it grows through, the suits that gold buys with the others
/// that it owns, and the called suits. Suits are bought, dressed and taken off here.
class PetSuitLayer : public BaseDialog {
public:
    enum class Tab { Stages, Suits, CallSuits };

    static void show();

    PetSuitLayer();

    /// Builds the suit tab again where it was scrolled to.
    void reloadSuitList();
    void showTab(Tab chosen);
    Tab shownTab() const { return tab; }

    /// A stage's cell, from 1, or a suit's cell by its id, on the tab shown; null when it has none.
    Button* cell(int tag) const;
    /// The button that buys, dresses or takes off a suit on the suit tab.
    Button* actionButton(int suitId) const;
    /// Whether the cell of a stage or a suit on the tab shown is marked chosen.
    bool isChosen(int tag) const;
    CallSuitTab* callSuits() const { return callTab.get(); }
    ScrollView* grid() const { return suitSW.get(); }

private:
    void showPetList();
    void showSuitList();
    void showCallSuitList();
    /// A scroll view of cells, three by two to a page, that lie side by side.
    ScrollView& addGrid(int cellCount);
    Node& addCell(ScrollView& grid, int position, int tag, const std::string& name, Color color,
                  const std::string& figure, bool locked, std::function<void()> onTap);
    /// Marks the one cell of the tab that the player chose, or the dressed suit's.
    void markChosen(int tag);
    void showPetInfo(int stage);
    void showSuitInfo(int suitId);
    void actionCallback(int suitId);
    void purchase(int suitId);
    void buySuitResult(const PetChange& change);

    Tab tab = Tab::Stages;
    Handle<Node> pet_suit_bg;
    Handle<ScrollView> suitSW;
    Handle<CallSuitTab> callTab;
    std::map<int, Handle<Button>> cells, actions;
    std::map<int, Handle<Node>> chosenFrames;
};

}  // namespace ink
