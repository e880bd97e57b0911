/*
 * Compile-time constants: the box styles are built from the colours declared before them, so
 * changing INK also alters PAPER, FIELD and SEAL.
 */
#pragma once

#include "platform/engine/RoundedBox.h"

namespace ink {

/// The colours and panels of the widgets that are drawn without pictures.
struct Palette {
    static constexpr Color INK{44, 32, 24};
    static constexpr Color FADED_INK{132, 116, 94};
    static constexpr Color PARCHMENT{246, 234, 204};
    static constexpr Color OLD_PARCHMENT{220, 196, 148};
    static constexpr Color CINNABAR{176, 52, 38};
    static constexpr Color DARK_CINNABAR{128, 32, 24};
    static constexpr Color GOLD{206, 166, 88};

    static constexpr BoxStyle PAPER{PARCHMENT, OLD_PARCHMENT, INK, 1};
    // The only style here to set a fifth value; the others leave it at its default.
    static constexpr BoxStyle FIELD{{236, 224, 194}, {252, 246, 228}, INK, 0.75, 3};
    // With alpha 240 of 255, about 6% of the background shows through.
    static constexpr BoxStyle INK_WASH{{52, 40, 32, 240}, {30, 23, 19, 240}, GOLD, 0.5};
    static constexpr BoxStyle SEAL{CINNABAR, DARK_CINNABAR, INK, 1};
};

}  // namespace ink
