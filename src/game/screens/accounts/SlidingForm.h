#pragma once

#include <functional>

#include "game/screens/accounts/AccountFields.h"
#include "game/toolkit/Window.h"

namespace ink {

/// What the start screen's two account forms share: a panel that slides on and off the screen.
class SlidingForm : public ModalScreen {
protected:
    static constexpr Size PANEL{415, 272.5};
    static constexpr Point BELOW{0, -SCREEN.height};
    static constexpr Point TO_THE_LEFT{-SCREEN.width, 0};
    static constexpr Point TO_THE_RIGHT{SCREEN.width, 0};

    explicit SlidingForm(const std::string& titlePicture);

    Node& addButton(const std::string& captionPicture, std::function<void()> onTap);

    void slideIn(Point from);
    /// Removes the form at the end, and then calls `next`.
    void slideOut(Point to, std::function<void()> next = {});

    Handle<Node> panel;
    Handle<AccountFields> fields;
};

}  // namespace ink
