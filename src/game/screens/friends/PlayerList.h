#pragma once

#include "game/protocol/protocol_s2c_friends.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/Menus.h"

namespace ink {

/// A scrolling column of players, of whom at most one is selected. It is anchored at the middle of its bottom edge.
class PlayerList : public ScrollView {
public:
    static constexpr double VIEW_HEIGHT = 180;
    static constexpr double ROW_MARGIN = 10;

    /// It can be dragged once it has `scrollsFrom` rows.
    explicit PlayerList(double width, int scrollsFrom = 5);

    /// A row with the player's name, which a tap selects.
    Button& addPlayer(const FriendInfo& player);
    /// The same with the level at its right end.
    Button& addPlayerWithLevel(const FriendInfo& player);
    /// An empty row that cannot be selected; these alternate between two shades.
    Node& addStripe();

    void clear();
    void clearSelection() { rows->clearSelectedItem(); }

private:
    Size rowSize() const;
    void append(Node& row);

    Handle<InkSingleMenu> rows;
    int scrollsFrom;
    int count = 0;
};

}  // namespace ink
