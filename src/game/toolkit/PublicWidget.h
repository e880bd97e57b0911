#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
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
/// calls back once when it reaches 0. Each start of a count begins its step of seconds anew, as a timer that a screen
/// starts with its count; one that keeps its step counts in the step of the moment it was asked to, whatever restarts
/// it, as a timer that a screen runs from its own start. A restart shows the new count at once; one that is over when
/// it starts or restarts shows its words and stays still. One that follows a store reads its countdown there again
/// whenever the store's signal tells of a change, so that a moved end moves the count and the call back with it. A
/// count under way keeps its pace: it shows the change at its next second, and calls back then if the change has
/// ended it. A count that comes as a bare number of seconds, with no end on the clock behind it, the label lowers
/// itself on each of its seconds.
///
///     add<CountdownLabel>(event.ends, 10, Color::GREEN).worded(countdownText).whenOver([this] { close(); });
///     add<CountdownLabel>().following(fashionsChanged, [this] { return selectedTimeLeft(); });
class CountdownLabel : public Label {
public:
    enum class Shown { AtOnce, AtNextSecond };

    explicit CountdownLabel(Countdown countdown = {}, double fontSize = 10, Color color = Color::WHITE);

    CountdownLabel& worded(std::function<std::string(int secondsLeft)> newWords);
    CountdownLabel& whenOver(std::function<void()> callback);
    /// Calls back on each of its seconds that shows a count, after showing it, for what goes with the count.
    CountdownLabel& whenTicked(std::function<void()> callback);
    /// At the end it keeps the last second it showed, and a count that is over changes nothing that it shows.
    CountdownLabel& heldAtLastSecond();
    /// Counts in the step of this moment from now on, as a screen's timer that runs from the screen's start.
    CountdownLabel& keepingStep();
    /// Counts down what `read` gives, now and after each signal of `changed`.
    template <typename... Args>
    CountdownLabel& following(Signal<Args...>& changed, std::function<Countdown()> read) {
        restart(read());
        changed.connect(*this, [this, read = std::move(read)](Args...) { follow(read()); });
        return *this;
    }

    void restart(Countdown newCountdown);
    /// Counts `moved` down from the label's next second, leaving what it shows until then; one that stands still
    /// restarts at once.
    void follow(Countdown moved);
    /// Counts `moved` down from the label's next second even if it stands still, as a screen that reads its clocks
    /// once a second shows a change.
    void restartAtNextSecond(Countdown moved);
    /// Counts `seconds` down by lowering them one on each of its seconds, and by all the seconds that a stall has
    /// passed over. It shows the count at once, or `AtNextSecond` first at its next second, lowered by then, as a
    /// screen that shows its counts once a second. One that keeps no step begins its step with the count.
    void count(int seconds, Shown shown = Shown::AtOnce);
    /// Ends the count where it stands, showing nothing new and calling nobody.
    void stop();
    int left() const { return counter.left(); }
    bool isCounting() const { return counter.isCounting(); }
    bool keepsItsStep() const { return keepsStep; }

private:
    void beginStep();
    /// Takes off the seconds that its step has passed since its last second.
    void tick(int passed);

    SecondCount counter;
    std::optional<Countdown> next;
    std::function<std::string(int)> words;
    std::function<void()> onTicked;
    bool keepsStep = false, showsAtNextSecond = false;
    Timer ticking;
};

/// The pieces of a question joined into one label, wrapped and centred in `box`, all in the pale yellow of questions:
/// the colours of the pieces are not drawn, so that the question reads as one text.
std::unique_ptr<Label> createMulColorLabel(const std::vector<TextRun>& pieces, double fontSize, Size box = {240, 100});

/// The text of a key in coloured pieces: its wording in one colour, and each placeholder's value in its own.
std::vector<TextRun> coloredText(std::string_view key, Color wording, const std::vector<TextRun>& values);

/// Places a node's children side by side, centred on a point of it.
void arrangeInRow(Node& row, Point center, double gap);

}  // namespace ink
