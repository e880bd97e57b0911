#pragma once

#include <functional>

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

inline constexpr const char* USUAL_ROW_PLATE = "UI/instance_row.png";

/// Adds the plate of a list's row, anchored at its top left.
Node& addRowPlate(Node& parent, Size size, Point topLeft, const std::string& picture = USUAL_ROW_PLATE);

/// A line of a hang-up's form: its caption and a colon from `captionLeft`, and the empty label of its value at
/// `valuesX`.
Label& addHangUpField(Node& panel, std::string_view key, Point captionLeft, double valuesX, double valueWidth);

/// The numbered tips of a hang-up screen, "1." to "3." with the texts `stem` + 1 to 3, one box of `line` each,
/// downward from `top`.
void addHangUpHelp(Node& panel, std::string_view stem, double left, double top, Size line);

/// The clocks of a running hang-up: the status line's dots every half second and the countdown every second. They
/// end with the screen that starts them.
class HangUpTicker {
public:
    void start(Node& screen, Label& status, std::function<void()> eachSecond);
    void stop();

private:
    Timer dotTimer, secondTimer;
    int dots = 0;
};

}  // namespace ink
