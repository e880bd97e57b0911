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
