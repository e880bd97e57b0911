#pragma once

#include <vector>

#include "platform/engine/Texture.h"

namespace ink {

/// A transparent picture to paint pixel by pixel, counted from its top left.
class Canvas {
public:
    Canvas(int wide, int high);

    /// Paints over what is there; `coverage` is from 0 to 255. Pixels outside the picture are ignored.
    void blend(int x, int y, Color color, int coverage);
    TexturePtr toTexture(double pixelsPerUnit) const;

private:
    int width;
    int height;
    std::vector<Color> pixels;
};

}  // namespace ink
