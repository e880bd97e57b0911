/*
 * Builds gauges from two pictures stretched to the same size, and turns a current and a maximum
 * value into the fraction that the gauge shows. The life and mining bars fix their own pictures
 * and size and set themselves full; the mining bar also carries a time label and two ornaments.
 */
#include "game/toolkit/LifeBarNode.h"

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

std::unique_ptr<Node> stretched(const std::string& path, Size size) {
    auto picture = std::make_unique<DynamicSprite>(path);
    picture->setSize(size);
    return picture;
}

}  // namespace

PictureBar::PictureBar(const std::string& track, const std::string& fill, Size size)
    : Gauge(stretched(track, size), stretched(fill, size)) {}

void PictureBar::update(double current, double maximum) {
    // The test keeps a maximum of 0 or less out of the division; 30 of 120 gives 0.25.
    setFraction(maximum > 0 ? current / maximum : 0);
}

LifeBarNode::LifeBarNode() : PictureBar("UI/ui_4_15.png", "UI/ui_4_16.png", SIZE) {
    setFraction(1);
}

MineBarNode::MineBarNode() : PictureBar("UI/ui_4_234_1.png", "UI/ui_4_234_2.png", {74.5, 6}) {
    setFraction(1);
    timeLabel = add<Label>("", 9, Color::GREEN).at(size().center()).z(1);
    add<DynamicSprite>("UI/508.png").anchored(Anchor::TopRight).at(2, 5);
    add<DynamicActionSprite>("Effect/1320159", 0.08).anchored(Anchor::BottomRight).at(6, 3);
}

void MineBarNode::setPercent(double fraction, std::string_view time) {
    setFraction(fraction);
    timeLabel->setText(time);
}

}  // namespace ink
