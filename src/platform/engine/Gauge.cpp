/*
 * Draws a progress bar whose fill sits inside a clipping window, and shows progress by changing
 * that window's width rather than the fill's. The constructors end up in the one taking two nodes,
 * which nests them as gauge, then window, then fill. A new fraction, a resized track and a resized
 * fill lead to `arrange`, which recomputes the layout from the current bounds.
 */
#include "platform/engine/Gauge.h"

#include <algorithm>

#include "platform/engine/Palette.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

namespace ink {
namespace {

/// Clips the fill, and passes on the news when the fill's picture arrives.
class FillWindow : public ClippingLayer {
public:
    explicit FillWindow(std::function<void()> onFillResized) : ClippingLayer({}), notify(std::move(onFillResized)) {}

private:
    void onChildResized(Node&) override { notify(); }

    std::function<void()> notify;
};

}  // namespace

Gauge::Gauge(Size size)
    : Gauge(std::make_unique<RoundedBox>(size, Palette::INK_WASH),
            std::make_unique<RoundedBox>(Size{size.width - 2, size.height - 2},
                                         BoxStyle{.top = Palette::GOLD, .bottom = Palette::CINNABAR, .radius = 3})) {}

Gauge::Gauge(std::string_view trackPicture, std::string_view fillPicture)
    : Gauge(std::make_unique<Sprite>(trackPicture), std::make_unique<Sprite>(fillPicture)) {}

Gauge::Gauge(std::unique_ptr<Node> track, std::unique_ptr<Node> fill) {
    setAnchor(Anchor::Center);
    track_ = addChild(std::move(track)).anchored(Anchor::BottomLeft);
    // The fill hangs below the window, so its resizes are reported there and have to be handed on
    // to the gauge.
    window_ = add<FillWindow>([this] { arrange(); });
    fill_ = window_->addChild(std::move(fill)).anchored(Anchor::BottomLeft);
    Gauge::arrange();
}

void Gauge::setFraction(double fraction) {
    // NaN fails the comparison and becomes 0, as negative values do.
    fraction_ = fraction > 0 ? (overfills_ ? fraction : std::min(fraction, 1.0)) : 0;
    arrange();
}

void Gauge::onChildResized(Node& child) {
    // `arrange` resizes the window itself, so answering that report would start it again from
    // within.
    if (&child != window_.get()) arrange();
}

void Gauge::arrange() {
    setSize(track_->bounds().size());
    // Up to 1 the fill is uncovered from the left; past it the whole fill is stretched from its left end.
    const double stretch = overfills_ ? std::max(fraction_, 1.0) : 1.0;
    if (overfills_) fill_->setScale(stretch, fill_->scaleY());
    const Size stretched = fill_->bounds().size();
    // Dividing the stretch out again gives the width at fraction 1. A fill 100 wide at 1.5
    // measures 150, so `full` is 100 and the window becomes 150 wide.
    const Size full{stretched.width / stretch, stretched.height};
    window_->at(size().center() - full.center()).sized(full.width * fraction_, full.height);
}

}  // namespace ink
