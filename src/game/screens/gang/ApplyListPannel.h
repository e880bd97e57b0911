#pragma once

#include <optional>

#include "game/screens/gang/ChoosableRows.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The players who applied to the own gang. Chairman, vice chairmen and elders accept or refuse them here.
class ApplyListPannel : public Dialog {
public:
    static constexpr Size ROW{220, 24};

    /// Built anew each time the applicant list arrives.
    static void show();

    ApplyListPannel();

    /// The applicant chosen, from 1; nothing while the list is empty.
    std::optional<int> chosenRow() const { return m_iCurApplyer; }

private:
    void updateApplyerList();
    void applyerRowCallback(int row);
    void passCallback();
    void refuseCallback();
    void passAllCallback();

    std::optional<int> m_iCurApplyer;
    ChoosableRows rows{ROW};
    Handle<Node> m_pApplyerList;
};

}  // namespace ink
