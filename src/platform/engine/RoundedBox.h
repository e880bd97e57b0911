#pragma once

#include "platform/engine/Node.h"

namespace ink {

class Texture;

struct BoxStyle {
    Color top;
    Color bottom = top;  ///< The fill shades from `top` to this.
    Color border = Color::BLACK.withAlpha(0);
    double borderWidth = 0;
    double radius = 4;
};

/// A panel that needs no picture, anchored at its centre.
class RoundedBox : public Node {
public:
    RoundedBox(Size size, const BoxStyle& look);

    void setSize(Size size) override;

protected:
    void draw(Renderer& renderer) override;

private:
    void rasterise(double pixelsPerUnit);

    BoxStyle style;
    std::shared_ptr<const Texture> picture;
};

}  // namespace ink
