#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct CopyConfig;

/// A sunken part of a window, anchored at its bottom left, with a heading along its top.
class HeadedWell : public DynamicScale9Sprite {
public:
    static constexpr double HEADING_HEIGHT = 20;

    HeadedWell(Size size, std::string_view heading);

    void setHeading(std::string_view heading) { label->setText(heading); }

private:
    Handle<Label> label;
};

/// An instance's picture, with its level in the top right corner and its name at the foot.
class InstanceTile : public Button {
public:
    static constexpr Size SIZE{68, 68};

    InstanceTile(const CopyConfig& copy, int level, Callback onTap, Color levelColor = TEXT_PLAIN);
};

/// Adds the plate of a list's row, anchored at its top left.
Node& addRowPlate(Node& parent, Size size, Point topLeft);

}  // namespace ink
