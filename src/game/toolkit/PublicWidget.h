#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

/// A picture of a fixed size with a text in its middle.
class CaptionedSprite : public DynamicSprite {
public:
    CaptionedSprite(const std::string& picture, Size size, std::string_view text, double fontSize = DEFAULT_FONT_SIZE,
                    Color color = Color::WHITE);

    Label& caption() const { return *label; }

private:
    Handle<Label> label;
};

/// A small picture with a text to its right, such as a price. It is anchored at its left.
class IconLabel : public Node {
public:
    IconLabel(const std::string& icon, std::string_view text, double fontSize = 10, Color color = Color::WHITE);

    void setText(std::string_view text);
    void setTextColor(Color color);

private:
    Handle<Label> label;
};

/// A label that asks for its text at once and then every second, as a countdown does.
class TickingLabel : public Label {
public:
    explicit TickingLabel(std::function<std::string()> text, double fontSize = 10, Color color = Color::WHITE);

    void refresh() { setText(currentText()); }

private:
    std::function<std::string()> currentText;
};

/// A label that counts a server's countdown down once a second, as "00:02:05" unless it is given its own words, and
/// calls back once when it reaches 0. One that is over when it starts or restarts shows its words and stays still.
///
///     add<CountdownLabel>(event.ends, 10, Color::GREEN).worded(countdownText).whenOver([this] { close(); });
class CountdownLabel : public Label {
public:
    explicit CountdownLabel(Countdown countdown, double fontSize = 10, Color color = Color::WHITE);

    CountdownLabel& worded(std::function<std::string(int secondsLeft)> newWords);
    CountdownLabel& whenOver(std::function<void()> callback);

    void restart(Countdown newCountdown);
    int left() const { return countdown.left(); }

private:
    void tick();

    Countdown countdown;
    std::function<std::string(int)> words;
    std::function<void()> onOver;
    Timer ticking;
};

/// The text of a key in coloured pieces: its wording in one colour, and each placeholder's value in its own.
std::vector<TextRun> coloredText(std::string_view key, Color wording, const std::vector<TextRun>& values);

/// Places a node's children side by side, centred on a point of it.
void arrangeInRow(Node& row, Point center, double gap);

}  // namespace ink
