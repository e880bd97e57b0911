#include "game/toolkit/PublicWidget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/tables/Texts.h"
#include "platform/base/Clock.h"
#include "platform/engine/Callback.h"

namespace ink {

CaptionedSprite::CaptionedSprite(const std::string& picture, Size size, std::string_view text, double fontSize,
                                 Color color)
    : DynamicSprite(picture) {
    Sprite::setSize(size);
    label = add<Label>(text, fontSize, color).at(size.center()).fitted(size.width - 6);
}

IconLabel::IconLabel(const std::string& icon, std::string_view text, double fontSize, Color color) {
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
    : Label("", fontSize, color), words([](int seconds) { return dateFormate(seconds); }) {
    restart(countdown);
}

CountdownLabel& CountdownLabel::worded(std::function<std::string(int secondsLeft)> newWords) {
    words = std::move(newWords);
    setText(words(left()));
    return *this;
}

CountdownLabel& CountdownLabel::whenOver(std::function<void()> callback) {
    onOver = std::move(callback);
    return *this;
}

CountdownLabel& CountdownLabel::heldAtLastSecond() {
    heldAtEnd = true;
    return *this;
}

CountdownLabel& CountdownLabel::whenTicked(std::function<void()> callback) {
    onTicked = std::move(callback);
    return *this;
}

CountdownLabel& CountdownLabel::keepingStep() {
    keepsStep = true;
    beginStep();
    return *this;
}

void CountdownLabel::restart(Countdown newCountdown) {
    countdown = newCountdown;
    counted.reset();
    next.reset();
    showsAtNextSecond = false;
    counting = countdown.isRunning();
    show();
    if (keepsStep) return;
    ticking.cancel();
    if (counting) beginStep();
}

void CountdownLabel::follow(Countdown moved) {
    if (!counting) return restart(moved);
    countdown = moved;
    counted.reset();
    next.reset();
}

void CountdownLabel::restartAtNextSecond(Countdown moved) {
    next = moved;
    if (!ticking.active()) beginStep();
}

void CountdownLabel::count(int seconds, Shown shown) {
    counted = std::max(seconds, 0);
    next.reset();
    showsAtNextSecond = shown == Shown::AtNextSecond;
    if (!showsAtNextSecond) {
        counting = *counted > 0;
        show();
    }
    if (keepsStep) return;
    ticking.cancel();
    if (counting || showsAtNextSecond) beginStep();
}

void CountdownLabel::stop() {
    countdown = {};
    counted.reset();
    next.reset();
    counting = showsAtNextSecond = false;
    if (!keepsStep) ticking.cancel();
}

void CountdownLabel::show() {
    if (counting || !heldAtEnd) setText(words(left()));
}

void CountdownLabel::beginStep() {
    ticking.cancel();
    stepStart = Clock::now();
    stepsTaken = 0;
    ticking = every(1, [this] { tick(); });
}

void CountdownLabel::tick() {
    // The whole seconds since the step began, so that a stall that skipped ticks still takes them off.
    const auto steps = static_cast<std::int64_t>(std::floor(Clock::now() - stepStart + TIME_TOLERANCE));
    const std::int64_t passed = steps - std::exchange(stepsTaken, steps);
    const bool wasCounting = counting;
    if (next) {
        countdown = *std::exchange(next, std::nullopt);
        counted.reset();
    } else if (!counting && !showsAtNextSecond) {
        return;
    } else if (counted) {
        counted = static_cast<int>(std::max<std::int64_t>(*counted - passed, 0));
    }
    showsAtNextSecond = false;
    counting = left() > 0;
    show();
    if (onTicked) onTicked();
    if (!counting && !keepsStep) ticking.cancel();
    if (wasCounting && !counting && onOver) onOver();
}

std::vector<TextRun> coloredText(std::string_view key, Color wording, const std::vector<TextRun>& values) {
    const std::string pattern = commonText(key);
    std::vector<TextRun> runs;
    for (const TextPiece& piece : cutAtPlaceholders(pattern)) {
        const bool hasValue = piece.valueIndex != TextPiece::WORDING && piece.valueIndex < std::ssize(values);
        runs.push_back(hasValue ? values[piece.valueIndex] : TextRun{std::string(piece.text), wording});
    }
    return runs;
}

void arrangeInRow(Node& row, Point center, double gap) {
    const std::vector<Node*> cells = row.children();
    double width = -gap;
    for (const Node* cell : cells) width += cell->bounds().width + gap;

    double x = center.x - width / 2;
    for (Node* cell : cells) x = cell->anchored(Anchor::Left).at(x, center.y).bounds().right() + gap;
}

}  // namespace ink
