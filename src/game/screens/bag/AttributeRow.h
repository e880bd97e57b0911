#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

/// A strip with a name at its left and a value at its right.
class AttributeRow : public DynamicScale9Sprite {
public:
    AttributeRow(Rect area, std::string_view name, std::string_view text, Color color = Color::WHITE);

    Label& value() const { return *label; }

private:
    Handle<Label> label;
};

}  // namespace ink
