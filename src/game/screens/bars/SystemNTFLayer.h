#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The buttons over a map for what waits for the player: an estate visitor, unclaimed reward boxes, unread mail.
class SystemNTFLayer : public Screen {
public:
    SystemNTFLayer();

private:
    Button& addRowButton(std::string_view stem);
    void showOrHideNotificationButton();
    void loadSystemNTFInfo();

    Handle<Button> noticeButton, mailButton;
    int rowLength = 0;
};

}  // namespace ink
