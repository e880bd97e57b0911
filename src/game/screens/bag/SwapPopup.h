#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// The heroes with whom one can exchange all that it wears. A touch outside closes it and goes on.
class SwapPopup : public Node {
public:
    explicit SwapPopup(int heroId);

protected:
    Claim onTouchBegan(const Touch& touch) override;
};

}  // namespace ink
