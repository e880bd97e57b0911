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
    /// The places of the row of waiting rewards and mail: a line from `start` to the right in steps of 40, of at most
    /// `perLine` places, and then the next line `lineStep` higher (lower where it is negative).
    struct Row {
        Point start;
        int perLine;
        double lineStep;

        Point place(int index) const;
    };
    /// Over the city the row starts at the centre line; a long row goes on above, clear of the function menu's column.
    static constexpr Row CITY_ROW{{240, 85}, 5, 40};
    /// Over an open map the figures walk the whole width up to the height of the floor's name, and the city's places
    /// would stand on them. The visitor's button takes the sky between the status bar and the activities, above the
    /// notice board; the row runs between the board and the figures' reach, right of the next floor's sign and of the
    /// friends' notice: clear of the figures, the board, the sign, the boss's bar and the shop for two buttons. A third
    /// would meet the shop, so the row goes on below, still clear of the floor's signs and the shop, over the sky of
    /// the floor's far edge.
    static constexpr Point OPEN_MAP_NOTICE_PLACE{252, 292.5};
    static constexpr Row OPEN_MAP_ROW{{340, 232.5}, 2, -40};

    explicit SystemNTFLayer(Point noticePlace = CITY_NOTICE_PLACE, Row row = CITY_ROW);
    /// The city's row from another start.
    SystemNTFLayer(Point noticePlace, Point rowStart)
        : SystemNTFLayer(noticePlace, Row{rowStart, CITY_ROW.perLine, CITY_ROW.lineStep}) {}

private:
    Button& addRowButton(std::string_view stem);
    void showOrHideNotificationButton();
    void loadSystemNTFInfo();

    Handle<Button> noticeButton, mailButton;
    Row row;
    int rowLength = 0;
};

}  // namespace ink
