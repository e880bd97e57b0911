#pragma once

#include <optional>
#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

/// The players who applied to the own gang. Chairman, vice chairmen and elders accept or refuse them here.
class ApplyListPannel : public Dialog {
public:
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
    std::vector<Handle<Node>> rows;
    Handle<Node> m_pApplyerList, frame;
};

}  // namespace ink
