#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The frame of the two server choosers. On a start screen it slides up from below, and back down.
class ChooserWindow : public ModalScreen {
public:
    static constexpr Size FRAME{474, 315.5};

    void close() override;

protected:
    explicit ChooserWindow(bool isAnimation);

    Handle<Node> panel;

private:
    bool slides;
};

}  // namespace ink
