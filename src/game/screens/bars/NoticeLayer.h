#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The server's announcements, as a popup.
class NoticeLayer : public ModalScreen {
public:
    /// Opens it in place of an open one.
    static void show();
    /// The same board for a tab of the activity window, 460.5 by 290.5.
    static std::unique_ptr<Node> create();

    NoticeLayer();
};

}  // namespace ink
