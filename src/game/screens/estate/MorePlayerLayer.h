#pragma once

#include <cstdint>
#include <map>

#include "game/state/EstateStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;
class TabRow;

/// The strip of friends, gang members and enemies that slides in at the top right of the estate's scene: each head
/// invites that player as a guest or visits that player's estate. Each list comes in pages as it is scrolled.
class MorePlayerLayer : public Screen {
public:
    MorePlayerLayer();

    void expand();
    bool isExpanded() const { return expanded; }

protected:
    void onEnter() override;
    void onExit() override;
    Claim onTouchBegan(const Touch& touch) override;

private:
    void shrink();
    void openList(EstateList list);
    void listArrived(EstateList list);
    void askNextPage();
    void showActions(std::int64_t roleId);

    bool expanded = false;
    EstateList shown = EstateList::Friends;
    /// The strip has been scrolled since the last page shown: a page that answers a scroll is shown at its end.
    bool didScroll = false;
    Handle<Node> panel;
    Handle<ScrollView> strip;
    Handle<TabRow> tabs;
    std::map<std::int64_t, Handle<Node>> heads;
    /// Each head's booth badge, shown while that player's estate holds a booth.
    std::map<std::int64_t, Handle<Node>> badges;
};

}  // namespace ink
