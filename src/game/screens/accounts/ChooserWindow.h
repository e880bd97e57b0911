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

    void onExit() override;

    /// Seconds that the busy indicator waits for a list.
    static constexpr double LIST_PATIENCE = 30;

    Handle<Node> panel;
    /// Ends as the window starts to leave, so that no reply reaches one that is sliding away.
    Owner requests;

private:
    bool slides;
};

}  // namespace ink
