#pragma once

#include "game/screens/gang/GangPage.h"

namespace ink {

/// The gang window: the gang list, and for a member the gang's information, members and technology. It draws the
/// gang store and keeps only the tab that it shows; each tab is a `GangPage` that registers itself.
class GangLayer : public BaseDialog {
public:
    /// A member starts on the information tab unless another is asked for; a role without a gang sees the list
    /// alone, whatever is asked for.
    static void show(GangTab tab = GangTab::None);
    static void showTechnology() { show(GangTab::TAG_KEJI); }
    /// After a change of the role's gang or post: an open window closes, the gang state is emptied and asked for
    /// again, and the window comes back once the list's first page has arrived, on `reopenOn` or else on the tab that
    /// it showed. A role left with neither gang nor alliance is offered the alliances when no window was open.
    static void reshowGangLayer(GangTab reopenOn = GangTab::None);

    explicit GangLayer(GangTab first);

    GangTab currentTab() const { return m_iType; }
    void showTab(GangTab tab);
    /// The own gang's applicants and donation records are asked for afresh at the next opening.
    void onExit() override;

private:
    GangTab m_iType;
    Handle<Node> content;
};

}  // namespace ink
