#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/screens/gang/ChoosableRows.h"
#include "game/screens/gang/GangPage.h"

namespace ink {

class Button;
class ScrollViewGenerator;

/// The members tab: the own gang's members with their posts, and what the player's post lets him do with them.
class GangMembersPage : public GangPage {
public:
    static constexpr Size ROW{440, 29};

    GangMembersPage();

    /// The row chosen, from 1; nothing while the list is empty.
    std::optional<int> chosenRow() const { return m_iCurMem; }

private:
    void showMembersUI();
    void updateMemberList();
    void memRowCallback(int row);
    void updateBtnState();
    void spreadButtons();
    const GangMemberRecord* chosenMember() const;

    void transGangCallback();
    void exitGangCallback();
    void expelGangCallback();
    void dismissMemberCallback();
    void promotePostCallback();
    void becomeOwner();
    void applyListCallback();
    void invistCallback();

    std::optional<int> m_iCurMem;
    ChoosableRows rows{ROW};
    Handle<Node> titleRow, listHolder;
    Handle<Button> m_pTransBtn, m_pExitBtn, m_pExpelBtn, m_pDismissBtn, m_pPromoteBtn, m_pBecomeOwnerBtn,
        m_pApplyListBtn, m_pInvistBtn;
    /// Each button with its usual place along the foot of the page.
    std::vector<std::pair<Handle<Button>, double>> buttonPlaces;
    /// Until when the applicant list asked for here opens the panel: only the list asked for here does, and only within
    /// the wait, while the busy sign holds the player on the tab. One that comes once he gave up waiting opens nothing
    /// over what he went on to, such as a member's card.
    std::optional<double> applicantsAskedUntil;
};

}  // namespace ink
