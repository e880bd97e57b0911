#pragma once

#include "platform/engine/Sprite.h"

namespace ink {

/// The way a progress timer's picture appears. The radial ones start at twelve o'clock.
enum class Sweep { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows a part of a picture: a bar or a cooldown dial.
class ProgressTimer : public Sprite {
public:
    explicit ProgressTimer(Sweep sweep = Sweep::LeftToRight) : sweep_(sweep) {}
    explicit ProgressTimer(std::string_view picture, Sweep sweep = Sweep::LeftToRight)
        : Sprite(picture), sweep_(sweep) {}

    /// 0 to 100, at first 0. Anything else is brought within, and NaN counts as 0.
    double percent() const { return percent_; }
    void setPercent(double percent);
    void setSweep(Sweep sweep) { change(sweep_, sweep); }

protected:
    void draw(Renderer& renderer) override;

private:
    void drawBar(Renderer& renderer) const;
    void drawDial(Renderer& renderer) const;

    Sweep sweep_;
    double percent_ = 0;
};

/// Actions for progress timers.
Action progressTo(double seconds, double percent);
Action progressFromTo(double seconds, double from, double to);

}  // namespace ink
