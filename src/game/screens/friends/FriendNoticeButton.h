#pragma once

#include "game/toolkit/Buttons.h"

namespace ink {

/// The button on a city or an open map that tells of friend applications, and opens them. A scene only adds one.
class FriendNoticeButton : public PictureButton {
public:
    /// The city's place: before the row of the waiting rewards.
    static constexpr Point CITY_PLACE{200, 85};

    explicit FriendNoticeButton(Point place = CITY_PLACE);
};

}  // namespace ink
