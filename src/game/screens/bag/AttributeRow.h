#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

/// A strip with a name at its left and a value at its right.
class AttributeRow : public DynamicScale9Sprite {
public:
    AttributeRow(Rect area, std::string_view name, std::string_view text, Color color = Color::WHITE)
        : DynamicScale9Sprite("UI/ui_13_730.png", area.size()) {
        constexpr double INSET = 4;
        const double half = area.width / 2 - INSET;
        at(area.center());
        add<Label>(name, 9, Color{255, 255, 162})
            .anchored(Anchor::Left)
            .at(INSET, area.height / 2)
            .boxed({half + 4, area.height - 1}, Align::Left);
        label = add<Label>(text, 10, color)
                    .anchored(Anchor::Right)
                    .at(area.width - INSET, area.height / 2)
                    .fitted(half - 6);
    }

    Label& value() const { return *label; }

private:
    Handle<Label> label;
};

}  // namespace ink
