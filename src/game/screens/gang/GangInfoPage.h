#pragma once

#include "game/screens/gang/GangPage.h"

namespace ink {

class EditBox;
class GangDetails;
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

    Handle<Node> flagHolder, cityButtons;
    bool boardEditing = false;
    Handle<GangDetails> details;
    Handle<Label> m_pBoardcastLabel, note;
    Handle<EditBox> m_pDeclareText, m_pBoardcastText;
};

}  // namespace ink
