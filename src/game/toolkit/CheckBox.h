#pragma once

#include "game/toolkit/TickBox.h"

namespace ink {

/// A box to tick, with its words to its right. Its position is the middle of the box.
class CheckBox : public TickBox {
public:
    CheckBox(std::string_view words, bool ticked, std::function<void(bool on)> onChange, double wordsWidth);
};

}  // namespace ink
