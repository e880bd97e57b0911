/*
 * Wraps a drawn name in a button, which takes its size from the name.
 */
#include "game/toolkit/NameButton.h"

#include "game/toolkit/BadgedName.h"

namespace ink {

NameButton::NameButton(std::string_view name, int innerForceLevel, int innerForceRound, double maxWidth, Callback onTap,
                       double fontSize, std::string_view badge)
    : Button(std::move(onTap)) {
    auto& shown = add<BadgedName>(name, innerForceLevel, innerForceRound, maxWidth, fontSize, badge);
    // The size must be set before `height()` is read below to centre the name vertically.
    setSize(shown.size());
    shown.at(0, height() / 2);
    setAnchor(Anchor::Left);
}

}  // namespace ink
