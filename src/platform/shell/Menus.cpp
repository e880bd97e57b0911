#include "platform/shell/Menus.h"

#include <algorithm>

namespace ink {

Button* InkSingleMenu::selectedItem() const {
    const std::vector<Button*> buttons = items();
    const auto selected = std::ranges::find_if(buttons, &Button::isSelected);
    return selected == buttons.end() ? nullptr : *selected;
}

void InkSingleMenu::select(const Button* chosen) {
    for (Button* item : items()) item->setSelected(item == chosen);
}

Claim PassMenu::claimForItem() const {
    // Of two buttons that overlap, only the first to be asked is pressed.
    return std::ranges::any_of(items(), &Button::isPressed) ? Claim::Pass : Claim::Share;
}

}  // namespace ink
