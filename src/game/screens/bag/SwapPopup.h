#pragma once

#include "game/toolkit/TipLayer.h"

namespace ink {

/// The heroes with whom one can exchange all that it wears. A touch outside closes it and goes on.
class SwapPopup : public FloatingBox {
public:
    explicit SwapPopup(int heroId);
};

}  // namespace ink
