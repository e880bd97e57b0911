#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The buttons over a map for what waits for the player: an estate visitor, unclaimed reward boxes, unread mail.
class SystemNTFLayer : public Screen {
public:
    /// Where the visitor's button stands over the city. The top centre, where it would rest on the notice board's lower
    /// edge and over the middle of the line that scrolls there, besides the sign of the city's name, gives way to a
    /// place below the board's right end, clear of the board while both are shown.
    static constexpr Point CITY_NOTICE_PLACE{338, SCREEN.height - 70 - 28};
    /// Where the row of waiting rewards and mail starts over the city.
    static constexpr Point CITY_ROW_START{240, 85};
    /// Over an open map the figures walk the whole width up to the height of the floor's name, and the city's places
    /// would stand on them. The visitor's button takes the sky between the status bar and the activities, the row
    /// runs under the activities, right of the next floor's sign: clear of the figures, the sign, the boss's bar and
    /// the shop, for the friends' notice and two more buttons.
    static constexpr Point OPEN_MAP_NOTICE_PLACE{252, 285};
    static constexpr Point OPEN_MAP_ROW_START{340, 249};

    explicit SystemNTFLayer(Point noticePlace = CITY_NOTICE_PLACE, Point rowStart = CITY_ROW_START);

private:
    Button& addRowButton(std::string_view stem);
    void showOrHideNotificationButton();
    void loadSystemNTFInfo();

    Handle<Button> noticeButton, mailButton;
    Point rowStart;
    int rowLength = 0;
};

}  // namespace ink
