#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/shell/Menus.h"

namespace ink {

/// A row of tabs from left to right, of which the last one tapped or marked is framed. Its position is the middle of
/// the first tab.
///
///     tabs = panel().add<TabRow>(Size{78, 24}, 79).at(51, 242);
///     tabs->addTab(commonText("friend.label.friend"), [this] { showFriends(); });
///     tabs->mark(0);
class TabRow : public InkSingleMenu {
public:
    /// `pitch` is from the middle of one tab to that of the next.
    TabRow(Size tab, double pitch);

    /// Tabs count from 0, in the order in which they are added.
    Button& addTab(std::string_view name, std::function<void()> onTap);
    /// Frames a tab without running its callback.
    void mark(int index);

private:
    Size tab;
    double pitch;
    std::vector<Handle<Button>> tabs;
};

}  // namespace ink
