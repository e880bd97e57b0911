/*
 * Places each tab at the count so far times the pitch, so at a pitch of 79 the third stands at x
 * 158.
 */
#include "game/toolkit/TabRow.h"

#include "game/toolkit/Buttons.h"

namespace ink {

TabRow::TabRow(Size tab, double pitch) : tab(tab), pitch(pitch) {}

Button& TabRow::addTab(std::string_view name, std::function<void()> onTap) {
    auto& button = add<TabButton>(name, std::move(onTap), tab).at(static_cast<double>(tabs.size()) * pitch, 0);
    tabs.emplace_back(button);
    return button;
}

void TabRow::mark(int index) {
    // An index without a tab, a negative one included, throws from `at`.
    singleSelectItem(*tabs.at(index));
}

}  // namespace ink
