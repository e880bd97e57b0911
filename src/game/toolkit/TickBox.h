#pragma once

#include "platform/engine/Button.h"

namespace ink {

/// A small box that each tap ticks or clears.
class TickBox : public Toggle {
public:
    TickBox(bool ticked, std::function<void(bool ticked)> onChange);
};

}  // namespace ink
