/*
 * Lays out the name first and then sizes the node around it, so that the badge can sit against the
 * right edge.
 */
#include "game/toolkit/BadgedName.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

BadgedName::BadgedName(std::string_view name, int innerForceLevel, int innerForceRound, double maxWidth,
                       double fontSize, std::string_view badge) {
    constexpr Size BADGE{13, 13};
    // The badge's 13 and a space of 2 come out of the name's share: with a maxWidth of 80 the name
    // is fitted to 65.
    const double room = innerForceRound > 0 ? BADGE.width + 2 : 0;
    const Label& label = add<Label>(name, fontSize, colorByInnerLevel(innerForceLevel))
                             .anchored(Anchor::Left)
                             .at(0, BADGE.height / 2)
                             .fitted(maxWidth - room);
    setSize({label.width() + room, BADGE.height});
    setAnchor(Anchor::Left);
    if (innerForceRound <= 0) return;
    add<DynamicSprite>(fmt::format(fmt::runtime(badge), innerForceRound))
        .sized(BADGE)
        .anchored(Anchor::BottomRight)
        .at(width(), 0);
}

}  // namespace ink
