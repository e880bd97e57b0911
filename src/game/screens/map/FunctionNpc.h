#pragma once

#include "platform/engine/Button.h"

namespace ink {

/// The figure of an NPC with its name plate. Its position is the left edge of its box, 64 units above its feet.
class FunctionNpc : public Button {
public:
    static constexpr Size SIZE{40, 80};

    FunctionNpc(const std::string& modelId, std::string_view name, Callback onTap);

    /// In its parent's coordinates.
    Point feet() const;
};

}  // namespace ink
