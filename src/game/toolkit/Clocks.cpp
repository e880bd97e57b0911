/*
 * Turns stored countdowns into labels, captions and callbacks. SecondReading reads the countdown
 * each second and passes it through its count to a show function, which CountdownRun and
 * CountdownCaption supply. CountdownEnd shows nothing and instead sets a single timer for the
 * second at which the count should be over, reading again when it wakes.
 */
#include "game/toolkit/Clocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/engine/Button.h"
#include "platform/shell/InkColorLabel.h"

namespace ink {

SecondReading::SecondReading(Node& owner, std::function<Countdown()> read, std::function<void(int)> show)
    : read(std::move(read)), count(std::move(show)) {
    ticking = everySecond(owner, [this](int) { showNow(); });
}

SecondReading::~SecondReading() {
    ticking.cancel();
}

void SecondReading::showNow() {
    count.moveTo(read());
    // A tick of 0 makes the count show what it was just moved to, without waiting for the next
    // second.
    count.tick(0);
}

CountdownRun::CountdownRun(InkColorLabel& line, std::size_t run, std::function<Countdown()> read,
                           std::function<std::string(int)> words)
    : line(&line),
      run(run),
      words(words ? std::move(words) : [](int seconds) { return dateFormate(seconds); }),
      reading(line, std::move(read), [this](int seconds) { show(seconds); }) {}

CountdownRun& CountdownRun::whenOver(std::function<void()> callback) {
    reading.whenOver(std::move(callback));
    return *this;
}

CountdownRun& CountdownRun::heldAtLastSecond() {
    reading.heldAtLastSecond();
    return *this;
}

void CountdownRun::show(int secondsLeft) {
    if (line) line->setStringAtIndex(words(secondsLeft), run);
}

// The list needs at least one button, and the first must not be null: it owns the ticking for all
// of them.
CountdownCaption::CountdownCaption(std::vector<Button*> shownOn, std::function<Countdown()> read, CountingCaption look,
                                   std::function<void()> idle)
    : look(std::move(look)),
      idle(std::move(idle)),
      reading(*shownOn.at(0), std::move(read), [this](int seconds) { show(seconds); }) {
    for (Button* button : shownOn) buttons.emplace_back(button);
}

void CountdownCaption::show(int secondsLeft) {
    if (secondsLeft <= 0) {
        // The buttons' own state is theirs again, and stays as their screen sets it.
        if (!std::exchange(shownIdle, true) && idle) idle();
        return;
    }
    shownIdle = false;
    for (const Handle<Button>& button : buttons) {
        if (!button) continue;
        button->setEnabled(false);
        Label& caption = button->caption();
        if (look.fontSize) caption.setFontSize(*look.fontSize);
        caption.setColor(look.color);
        caption.setText(look.words(secondsLeft));
    }
}

CountdownEnd::~CountdownEnd() {
    cancel();
}

void CountdownEnd::start(Node& newOwner, std::function<Countdown()> newRead, std::function<void()> newCallback) {
    owner = &newOwner;
    read = std::move(newRead);
    callback = std::move(newCallback);
    origin = Clock::now();
    lastSecond = 0;
    wait();
}

void CountdownEnd::moved() {
    if (owner) wait();
}

void CountdownEnd::cancel() {
    // Without an owner, moved() does nothing until the next start().
    owner = nullptr;
    timer.cancel();
}

void CountdownEnd::wait() {
    timer.cancel();
    const Countdown countdown = read();
    // The count is over from the whole second at which its seconds have passed.
    const double end = static_cast<double>(countdown.timeStamp + countdown.seconds) - origin;
    // The next second of the step after now, and not before the count is over.
    const auto next = static_cast<long>(std::floor(Clock::now() - origin)) + 1;
    // With an origin of 100.5, an end at 110 and now at 103.7, the candidates are 4 from now and
    // 10 from the end, so it wakes at 110.5. Going past lastSecond keeps a timer that fires
    // slightly early from reading the same second twice.
    const long second = std::max({lastSecond + 1, next, static_cast<long>(std::ceil(end))});
    timer = owner->after(origin + static_cast<double>(second) - Clock::now(), [this, second] { wake(second); });
}

void CountdownEnd::wake(long second) {
    lastSecond = second;
    // The end may have been moved later during the wait, in which case it waits again rather than
    // calling back.
    if (read().isRunning()) return wait();
    if (callback) callback();
}

}  // namespace ink
