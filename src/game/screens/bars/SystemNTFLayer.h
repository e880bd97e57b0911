#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The buttons over a map for what waits for the player: an estate visitor, unclaimed reward boxes, unread mail.
class SystemNTFLayer : public Screen {
public:
    SystemNTFLayer();

    /// Call it on the open overlay after `SystemNTF` or `g_bHasUnreadMail` has changed.
    void showOrHideNotificationButton();
    /// Tips the server's reply to the player's answer to a visitor.
    static void processVisitorMessageResult(int result);

private:
    Button& addRowButton(const std::string& picture, Button::Callback onTap);
    void showInstanceReward(std::int64_t rewardId);
    void loadSystemNTFInfo();

    Handle<Button> noticeButton, mailButton;
    int rowLength = 0;
};

}  // namespace ink
