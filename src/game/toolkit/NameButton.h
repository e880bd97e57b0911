#pragma once

#include "game/toolkit/BadgedName.h"
#include "platform/engine/Button.h"

namespace ink {

/// A player's name in a list, coloured and badged as `BadgedName` draws it, that can be tapped. It is anchored at
/// its left, and never wider than `maxWidth`.
class NameButton : public Button {
public:
    NameButton(std::string_view name, int innerForceLevel, int innerForceRound, double maxWidth, Callback onTap,
               double fontSize = 10, std::string_view badge = ROUND_MARK);
};

}  // namespace ink
