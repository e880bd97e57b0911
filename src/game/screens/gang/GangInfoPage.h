#pragma once

#include <string>

#include "game/screens/gang/GangPage.h"

namespace ink {

class EditBox;
class GangHeader;
class Label;

/// The own gang: its flag, details and board, the ways to its city and station, and for the chairman the editing
/// of the declaration and the board.
class GangInfoPage : public GangPage {
public:
    GangInfoPage();

private:
    void showGang();
    void addCityButtons(const GangRecord& gang);
    void declareCallback();
    void boardcastCallback();
    static void goToGangCity();
    static void goToGangStation();

    Handle<GangHeader> header;
    Handle<Node> cityButtons;
    bool boardEditing = false, declarationEditing = false;
    /// The declaration and the board as the page last took them from the store: while the chairman's box and the
    /// board's label still show those, a text booked since replaces them; one that he typed stays.
    std::string shownDeclaration, shownBoard;
    Handle<Label> m_pBoardcastLabel, note;
    Handle<EditBox> m_pDeclareText, m_pBoardcastText;
};

}  // namespace ink
