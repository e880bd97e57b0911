#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/screens/gang/GangPage.h"
#include "game/toolkit/Clocks.h"

namespace ink {

class Button;
class EditBox;
class GangHeader;
class ItemPager;
class TextButton;

/// The list of all gangs: their flags page by page, the details of the one chosen, a search by name, and for a role
/// without a gang the buttons to apply and to found one. Gangs are held by id, so pages that arrive later move no
/// choice.
class GangListPage : public GangPage {
public:
    GangListPage();

private:
    /// The gangs shown: those of the pages that have arrived, or the search's results.
    std::vector<int> shownGangs() const;
    std::optional<int>& selection() { return searched ? searchChoice : fullChoice; }
    ItemPager& shownPager() { return searched ? *searchPager : *fullPager; }

    void updateGangList();
    void select(int gangId);
    /// Shows the chosen gang's details, or asks for them.
    void showChosen();
    void askForMorePages();
    void search();
    void cancelSearch();
    void apply();
    void openCreation();
    /// The buttons count the rejoining's wait down on their captions.
    void updateButtons();
    void showIdleButtons();

    std::optional<int> fullChoice, searchChoice;
    bool searched = false;
    std::vector<int> searchResults;
    bool redrawing = false;

    Handle<GangHeader> header;
    Handle<ItemPager> fullPager, searchPager;
    Handle<EditBox> searchBox;
    Handle<TextButton> cancelButton, createButton, applyButton;
    std::unique_ptr<CountdownCaption> rejoinWait;
};

}  // namespace ink
