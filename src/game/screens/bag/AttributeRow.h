#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

/// A strip with a name at its left and a value at its right.
class AttributeRow : public DynamicScale9Sprite {
public:
    static constexpr double NAME_SIZE = 9;

    AttributeRow(Rect area, std::string_view name, std::string_view text, Color color = Color::WHITE);

    /// Whether the name stands on one line at its full size in a strip that wide.
    static bool fitsOnOneLine(std::string_view name, double width);
    /// The height of a strip that holds a name on two lines at its full size.
    static double twoLineHeight();

    Label& value() const { return *label; }

private:
    Handle<Label> label;
};

}  // namespace ink
