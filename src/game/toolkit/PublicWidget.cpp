/*
 * Builds labels with a picture, a countdown label, and helpers for coloured text and rows. The
 * countdown joins two parts: a timer reports passed seconds to `tick`, which hands them to the
 * counter, and the counter sets the text and calls back. Changes either start the counter at once
 * or wait in `next` or `showsAtNextSecond` for the coming tick.
 */
#include "game/toolkit/PublicWidget.h"

#include <algorithm>
#include <utility>

#include "game/tables/Texts.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/Style.h"

namespace ink {

CaptionedSprite::CaptionedSprite(const std::string& picture, Size size, std::string_view text, double fontSize,
                                 Color color)
    : DynamicSprite(picture) {
    Sprite::setSize(size);
    label = add<Label>(text, fontSize, color).at(size.center()).fitted(size.width - 6);
}

IconLabel::IconLabel(const std::string& icon, std::string_view text, double fontSize, Color color) {
    // A font size of 10 gives a picture of 13, and the text starts at 15.
    const double side = fontSize + 3;
    setAnchor(Anchor::Left);
    Node::setSize({side, side});
    add<DynamicSprite>(icon).sized(side, side).at(size().center());
    label = add<Label>("", fontSize, color).anchored(Anchor::Left).at(side + 2, side / 2);
    setText(text);
}

void IconLabel::setText(std::string_view text) {
    label->setText(text);
    Node::setSize({label->bounds().right(), height()});
}

void IconLabel::setTextColor(Color color) {
    label->setColor(color);
}

CountdownLabel::CountdownLabel(Countdown countdown, double fontSize, Color color)
    : Label("", fontSize, color),
      counter([this](int secondsLeft) { setText(words(secondsLeft)); }),
      words([](int seconds) { return dateFormate(seconds); }) {
    counter.whenTicked([this] {
        if (onTicked) onTicked();
        // The timer ends with the count, unless a kept step has to run on for later counts. This
        // comes after `onTicked`, which may have started a new count.
        if (!counter.isCounting() && !keepsStep) ticking.cancel();
    });
    restart(countdown);
}

CountdownLabel& CountdownLabel::worded(std::function<std::string(int secondsLeft)> newWords) {
    words = std::move(newWords);
    setText(words(left()));
    return *this;
}

CountdownLabel& CountdownLabel::whenOver(std::function<void()> callback) {
    counter.whenOver(std::move(callback));
    return *this;
}

CountdownLabel& CountdownLabel::heldAtLastSecond() {
    counter.heldAtLastSecond();
    return *this;
}

CountdownLabel& CountdownLabel::whenTicked(std::function<void()> callback) {
    onTicked = std::move(callback);
    return *this;
}

CountdownLabel& CountdownLabel::keepingStep() {
    keepsStep = true;
    // Begins even with no count under way; `tick` then lets the seconds pass.
    beginStep();
    return *this;
}

void CountdownLabel::restart(Countdown newCountdown) {
    next.reset();
    showsAtNextSecond = false;
    counter.start(newCountdown);
    if (keepsStep) return;
    // A fresh timer gives the new count a whole first second.
    ticking.cancel();
    if (isCounting()) beginStep();
}

void CountdownLabel::follow(Countdown moved) {
    if (!isCounting()) return restart(moved);
    counter.moveTo(moved);
    next.reset();
}

void CountdownLabel::restartAtNextSecond(Countdown moved) {
    next = moved;
    // A timer already running is left alone, so the change falls on its next second.
    if (!ticking.active()) beginStep();
}

void CountdownLabel::count(int seconds, Shown shown) {
    next.reset();
    showsAtNextSecond = shown == Shown::AtNextSecond;
    if (showsAtNextSecond) {
        counter.moveTo(seconds);
    } else {
        counter.start(seconds);
    }
    if (keepsStep) return;
    ticking.cancel();
    if (isCounting() || showsAtNextSecond) beginStep();
}

void CountdownLabel::stop() {
    counter.stop();
    next.reset();
    showsAtNextSecond = false;
    if (!keepsStep) ticking.cancel();
}

void CountdownLabel::beginStep() {
    ticking.cancel();
    ticking = everySecond(*this, [this](int passed) { tick(passed); });
}

void CountdownLabel::tick(int passed) {
    // A waiting count is taken even when the label stands still; `next` is emptied with it, so it
    // is taken once.
    if (next) {
        counter.moveTo(*std::exchange(next, std::nullopt));
    } else if (!isCounting() && !showsAtNextSecond) {
        return;
    }
    // Cleared before the counter runs its callbacks, so that one of them can ask for it again
    // through `count`.
    showsAtNextSecond = false;
    counter.tick(passed);
}

std::unique_ptr<Label> createMulColorLabel(const std::vector<TextRun>& pieces, double fontSize, Size box) {
    std::string text;
    for (const TextRun& piece : pieces) text += piece.text;
    auto label = std::make_unique<Label>(text, fontSize, TEXT_PLAIN);
    label->boxed(box);
    return label;
}

std::vector<TextRun> coloredText(std::string_view key, Color wording, const std::vector<TextRun>& values) {
    const std::string pattern = commonText(key);
    std::vector<TextRun> runs;
    for (const TextPiece& piece : cutAtPlaceholders(pattern)) {
        // A placeholder with no value in the list keeps its own text, in the wording's colour.
        const bool hasValue = piece.valueIndex != TextPiece::WORDING && piece.valueIndex < std::ssize(values);
        runs.push_back(hasValue ? values[piece.valueIndex] : TextRun{std::string(piece.text), wording});
    }
    return runs;
}

void arrangeInRow(Node& row, Point center, double gap) {
    const std::vector<Node*> cells = row.children();
    // Starting at -gap takes off the gap after the last cell: three cells of 20 with a gap of 5
    // make 70, and the row starts 35 left of the centre.
    double width = -gap;
    for (const Node* cell : cells) width += cell->bounds().width + gap;

    double x = center.x - width / 2;
    for (Node* cell : cells) x = cell->anchored(Anchor::Left).at(x, center.y).bounds().right() + gap;
}

}  // namespace ink
