/*
 * Stacks rows of equal pitch in a scrolling column, as selectable buttons or as plain stripes.
 * Both kinds go through append, which places the row and then updates the content height and
 * whether the list can be dragged. The shared row count drives all of this, so a row added to the
 * menu without append would be overlapped by the next one.
 */
#include "game/screens/friends/PlayerList.h"

#include "game/tables/Texts.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr double PITCH = 35;
constexpr double NAME_WIDTH = 116;

Color textColorOf(const FriendInfo& player) {
    return player.isOnline() ? Color::YELLOW : Color{204, 204, 204};
}

}  // namespace

PlayerList::PlayerList(double width, int scrollsFrom)
    : ScrollView({width, VIEW_HEIGHT}), rows(content().add<InkSingleMenu>()), scrollsFrom(scrollsFrom) {
    setAnchor(Anchor::Bottom);
    clear();
}

Button& PlayerList::addPlayer(const FriendInfo& player) {
    auto& row = rows->add<Button>();
    const char* picture = player.isOnline() ? "UI/friends_row.png" : "UI/friends_row_offline.png";
    row.addFace<DynamicScale9Sprite>(Face::Normal, picture, rowSize());
    row.addFace<DynamicScale9Sprite>(Face::Selected, "UI/friends_row_selected.png", rowSize());
    row.setSize(rowSize());
    row.add<Label>(player.charac_name, 12, textColorOf(player))
        .anchored(Anchor::Left)
        .at(ROW_MARGIN, row.height() / 2)
        .fitted(NAME_WIDTH);
    append(row);
    return row;
}

Button& PlayerList::addPlayerWithLevel(const FriendInfo& player) {
    Button& row = addPlayer(player);
    row.add<Label>(commonText("common.label.grade", player.lvl), 12, textColorOf(player))
        .anchored(Anchor::Right)
        .at(row.width() - ROW_MARGIN, row.height() / 2);
    return row;
}

Node& PlayerList::addStripe() {
    // The count is read before append raises it, so the first stripe after a clear has the online
    // picture and the second the offline one.
    const char* picture = count % 2 == 0 ? "UI/friends_row.png" : "UI/friends_row_offline.png";
    auto& row = rows->add<DynamicScale9Sprite>(picture, rowSize());
    append(row);
    return row;
}

void PlayerList::clear() {
    rows->removeAllChildren();
    // Positions and stripe shades both follow from the count, so it must restart together with the
    // emptied menu.
    count = 0;
    setDraggable(false);
    setContentSize({width(), 0});
}

Size PlayerList::rowSize() const {
    return {width() - 4, PITCH - 3};
}

void PlayerList::append(Node& row) {
    // Rows hang downwards from the menu's origin, which then rises to the full height, so earlier
    // rows keep their own y. The third row goes to -2.5 * 35 = -87.5 and the menu to 105, which
    // puts that row's centre 17.5 above the content's bottom.
    row.at(width() / 2, -(count++ + 0.5) * PITCH);
    rows->setY(count * PITCH);
    setContentSize({width(), count * PITCH});
    setDraggable(count >= scrollsFrom);
}

}  // namespace ink
