#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/base/Signal.h"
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

/// A label that counts a server's countdown down once a second, as "00:02:05" unless it is given its own words, and
/// calls back once when it reaches 0. One that is over when it starts or restarts shows its words and stays still.
/// One that follows a store reads its countdown there again whenever the store's signal tells of a change, so that a
/// moved end moves the count and the call back with it. A count under way keeps its pace: it shows the change at its
/// next second, and calls back then if the change has ended it.
///
///     add<CountdownLabel>(event.ends, 10, Color::GREEN).worded(countdownText).whenOver([this] { close(); });
///     add<CountdownLabel>().following(fashionsChanged, [this] { return selectedTimeLeft(); });
class CountdownLabel : public Label {
public:
    explicit CountdownLabel(Countdown countdown = {}, double fontSize = 10, Color color = Color::WHITE);

    CountdownLabel& worded(std::function<std::string(int secondsLeft)> newWords);
    CountdownLabel& whenOver(std::function<void()> callback);
    /// Counts down what `read` gives, now and after each signal of `changed`.
    template <typename... Args>
    CountdownLabel& following(Signal<Args...>& changed, std::function<Countdown()> read) {
        restart(read());
        changed.connect(*this, [this, read = std::move(read)](Args...) { follow(read()); });
        return *this;
    }

    void restart(Countdown newCountdown);
    int left() const { return countdown.left(); }

private:
    void follow(Countdown next);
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
