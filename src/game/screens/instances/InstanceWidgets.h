#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class CountdownLabel;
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

/// The column of a hang-up window's form, right of the well of runs: where the captions and the values begin, and
/// where its buttons end. The captions' room holds the longest of them whole in both editions ("Tốn chìa khóa:").
inline constexpr double HANG_UP_LEFT = 293, HANG_UP_VALUES = 357, HANG_UP_RIGHT = 463;
inline constexpr Size HANG_UP_SMALL_BUTTON{46, 20};
/// As many runs as the count box holds.
inline constexpr int HANG_UP_MOST_RUNS = 9999;
/// The pictures of a hang-up window's text buttons, where a screen has its own.
struct HangUpButtonArt {
    ButtonArt start = buttonPair("UI/ui_7_42"), exit = buttonPair("UI/ui_7_42"), max = buttonPair("UI/ui_7_42");
};

/// A line of a hang-up's form: its caption and a colon, and the empty label of its value.
Label& addHangUpField(Node& panel, std::string_view key, double y, double valueWidth);
/// The same for a time that counts down.
CountdownLabel& addHangUpClock(Node& panel, std::string_view key, double y, double valueWidth);

/// The number of runs that a hang-up's form orders: its line, a box that takes no more than `most()`, and the max
/// button at the column's end. A drop-down list of choices may cover them.
struct HangUpCount {
    using Choices = std::vector<std::pair<std::string, std::function<void()>>>;

    Handle<CountField> box;
    Handle<Button> maxButton;
    /// Open while it is alive.
    Handle<Node> choices;

    /// Hides the box and rests the max button under a dark list of `size`, whose top is at `top` and left edge at
    /// `left`. Its lines are `lineHeight` high, and it scrolls over at least `leastHeight`.
    void openChoices(Node& panel, Size size, double top, double lineHeight, double leastHeight, const Choices& offered,
                     double left = HANG_UP_VALUES - 4);
    void closeChoices();
    void setEnabled(bool enabled);
};
HangUpCount addHangUpCount(Node& panel, double y, std::function<int()> most, std::function<void()> onMax,
                           const ButtonArt& maxArt = HangUpButtonArt{}.max);

/// The numbered tips of a hang-up screen, "1." to "3." with the texts `stem` + 1 to 3, one box of `line` each,
/// downward from `top`.
void addHangUpHelp(Node& panel, std::string_view stem, double left, double top, Size line);

/// The status line of a running hang-up, whose dots grow every half second. They end with the screen that starts
/// them.
class HangUpTicker {
public:
    void start(Node& screen, Label& status);
    void stop();

private:
    Timer dotTimer;
    int dots = 0;
};

}  // namespace ink
