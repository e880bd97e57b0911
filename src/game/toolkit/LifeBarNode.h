#pragma once

#include <string>

#include "platform/engine/Gauge.h"

namespace ink {

class Label;

/// A bar of a fixed size whose two pictures are fetched on demand. It starts empty.
class PictureBar : public Gauge {
public:
    PictureBar(const std::string& track, const std::string& fill, Size size);

    /// A maximum of 0 gives an empty bar.
    void update(double current, double maximum);
};

/// The bar over a fighter or a figure. It starts full.
class LifeBarNode : public PictureBar {
public:
    static constexpr Size SIZE{40, 5};

    LifeBarNode();

    /// From 0 to 1.
    void setPercent(double fraction) { setFraction(fraction); }
};

/// The progress of mining, with the time left written over it. It starts full.
class MineBarNode : public PictureBar {
public:
    MineBarNode();

    void setPercent(double fraction, std::string_view time);

private:
    Handle<Label> timeLabel;
};

}  // namespace ink
