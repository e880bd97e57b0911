#pragma once

#include "game/toolkit/Buttons.h"

namespace ink {

/// The button on a city or an open map that tells of friend applications, and opens them. A scene only adds one.
class FriendNoticeButton : public PictureButton {
public:
    FriendNoticeButton();
};

}  // namespace ink
