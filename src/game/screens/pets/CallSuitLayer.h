#pragma once

#include <map>
#include <set>

#include "game/state/PetStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicActionSprite;
class DynamicSprite;
class Label;
class ScrollView;
struct RareTreasure;

/// The middle of a requirement's cell in the grid, by its position from 1: six to a page of three columns by two rows,
/// filled row by row, the pages 162 apart.
Point requirementPlace(int position);

/// Calling a rare treasure: the treasures of the chapter by rare level, and for the chosen one the suit that it
/// stands for, what it asks for and whether the player has it, and the button that calls it in exchange.
class CallSuitLayer : public ModalScreen {
public:
    /// Takes the place of the pet screens.
    static void show();

    CallSuitLayer();

    /// The row of a treasure by its position in the chapter, from 1; null while its group is closed.
    Button* treasureRow(int position) const;
    /// The open-or-closed toggle of a rare level's group.
    Button* groupToggle(int rareLevel) const;
    /// The cell of a requirement of the chosen treasure, from 1.
    Button* requirementCell(int position) const;
    /// Whether the requirement's cell is marked as the one chosen.
    bool isChosenRequirement(int position) const;
    Button& callButton() const { return *callSuitItem; }
    const Label& title() const { return *rightTitle; }
    const Node& hadMark() const { return *isGetSuitFlag; }
    Button& preview() const { return *suitNodeItem; }
    int chosenTreasure() const { return currentSuitIndex; }

private:
    void changeTap(int chapterId);
    void updateLeftSuitListSW();
    void expandCallback(int rareLevel);
    void chooseSuit(int position);
    void addRequirements(const RareTreasure& treasure);
    void showSuitInfo();
    void showItemInfo(int position);
    void callSuitCallback();
    void exchangeItemResult(const PetChange& change);
    const RareTreasure* chosen() const;

    Handle<DynamicSprite> leftTitleBG;
    Handle<Label> rightTitle;
    Handle<DynamicActionSprite> suitNode;
    Handle<Button> suitNodeItem, callSuitItem;
    Handle<Node> isGetSuitFlag, suitListNode, suitCompoListNode;
    Handle<ScrollView> leftSW, rightSW;
    std::map<int, Handle<Button>> rows, toggles, cells;
    std::map<int, Handle<Node>> rowMarks, cellMarks;
    /// The rare levels whose groups are closed.
    std::set<int> suitListExpandStatus;
    int currentTapIndex = 0;
    int currentSuitIndex = 1;
};

}  // namespace ink
