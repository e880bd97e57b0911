/*
 * Lays out action buttons in a floating box of three rows by two columns and ties the box to a
 * target with a pointer. The constructor fixes the size, which pointAt relies on to find the
 * pointer's tip.
 */
#include "game/screens/friends/OperatePanel.h"

#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr Size BUTTON{78, 22};
constexpr double GAP = 4;
constexpr double MARGIN = 8;
constexpr int ROWS = 3;

}  // namespace

OperatePanel::OperatePanel(double topRoom) {
    // With no extra room this is 2 * 86 + 4 = 176 wide and 3 * 26 - 4 + 16 = 90 high.
    Node::setSize({2 * (BUTTON.width + MARGIN) + GAP, ROWS * (BUTTON.height + GAP) - GAP + 2 * MARGIN + topRoom});
    addBacking(*this, Dialog::USUAL_PANEL);
    // Only its buttons keep it: a touch between them or on its edge closes it, as one beside it does.
    closeOnAnyTouch();
}

void OperatePanel::addAction(int place, const PlayerAction& action) {
    // Rows are measured from the bottom edge, so `topRoom` shifts no button: place 3 has one row
    // below it and lands at x 90, y 34.
    const int rowsBelow = ROWS - 1 - place / 2;
    add<TextButton>(action.label, action.from(*this), BUTTON)
        .anchored(Anchor::BottomLeft)
        .at(MARGIN + place % 2 * (BUTTON.width + GAP), MARGIN + rowsBelow * (BUTTON.height + GAP));
}

void OperatePanel::pointAt(Point target, Side edge, double share) {
    constexpr double POINTER = 12;
    const bool isRight = edge == Side::Right;
    // The pointer overlaps the edge by 3, so its tip sticks out 9.
    const Point tip{isRight ? width() + POINTER - 3 : 3 - POINTER, height() * share};
    add<DynamicSprite>("UI/friends_pointer.png")
        .sized(POINTER, POINTER)
        .anchored(isRight ? Anchor::Right : Anchor::Left)
        .at(tip)
        .setFlipX(!isRight);
    at(target - tip);
    keepOnScreen();
}

}  // namespace ink
