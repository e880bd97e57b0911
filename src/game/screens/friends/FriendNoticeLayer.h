#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class PlayerList;

/// The button on a city or an open map that tells of friend applications. A scene only adds one.
class FriendNoticeButton : public PictureButton {
public:
    FriendNoticeButton();
};

/// The players who have asked to become friends.
class FriendNoticeLayer : public Dialog {
public:
    static void showNotice();
    static void hideNotice();
    static void qurryApplieds();

    FriendNoticeLayer();

    void updateFriendList();
    void close() override;

private:
    Handle<PlayerList> list;
};

}  // namespace ink
