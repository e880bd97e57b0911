/*
 * Turns touches on a gauge into a fraction. follow sets the fraction from the finger's place along
 * the track and calls onChange; arrange puts the knob where the fraction lies. A touch on the
 * track takes effect at once, but with knobOnly nothing changes until the finger moves.
 */
#include "platform/engine/Slider.h"

#include "platform/engine/Palette.h"
#include "platform/engine/Sprite.h"

namespace ink {
namespace {

constexpr double TRACK_HEIGHT = 8;
constexpr Size KNOB_SIZE{11, 18};

}  // namespace

Slider::Slider(double length, Callback callback) : Gauge(Size{length, TRACK_HEIGHT}), onChange(std::move(callback)) {
    setKnob(std::make_unique<RoundedBox>(KNOB_SIZE, Palette::PAPER));
}

Slider::Slider(std::string_view track, std::string_view fill, std::string_view knobPicture, Callback callback)
    : Slider(std::make_unique<Sprite>(track), std::make_unique<Sprite>(fill), std::make_unique<Sprite>(knobPicture),
             std::move(callback)) {}

Slider::Slider(std::unique_ptr<Node> track, std::unique_ptr<Node> fill, std::unique_ptr<Node> knobNode,
               Callback callback)
    : Gauge(std::move(track), std::move(fill)), onChange(std::move(callback)) {
    setKnob(std::move(knobNode));
}

void Slider::setKnob(std::unique_ptr<Node> node) {
    knob = addChild(std::move(node)).anchored(Anchor::Center);
    Slider::arrange();
}

void Slider::arrange() {
    Gauge::arrange();
    if (knob) knob->at(width() * fraction(), height() / 2);
}

Claim Slider::onTouchBegan(const Touch& touch) {
    // The drawn knob, 18 high on a track of 8, reaches beyond the track, so it is tested by
    // itself.
    const bool onKnob = knob->hitTest(touch.location);
    if (knobOnly) return onKnob ? Claim::Swallow : Claim::Pass;
    if (!hitTest(touch.location) && !onKnob) return Claim::Pass;
    follow(touch);
    return Claim::Swallow;
}

void Slider::onTouchMoved(const Touch& touch) {
    captureTouch();
    follow(touch);
}

void Slider::follow(const Touch& touch) {
    const double before = fraction();
    if (width() > 0) setFraction(toLocal(touch.location).x / width());
    // Compares the fraction as the gauge now holds it, so a move that leaves it unchanged makes no
    // call.
    if (fraction() != before && onChange) onChange(fraction());
}

}  // namespace ink
