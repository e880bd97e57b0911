#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/protocol/protocol_s2c_travel.h"
#include "platform/engine/Button.h"

namespace ink {

class ScrollView;
class TravelLayer;

/// The strip's cells: a tile for each, its mark, and what stands on it (building, seat holder, inn owner, boss or
/// NPC). Drawn once the board's cells have all arrived; afterwards one cell at a time is redrawn.
class TravelCells : public Node {
public:
    static constexpr Size TILE{76.5, 26.5};
    static constexpr double CELL_STEP = 50, FIRST_X = 5, TILE_Y = 100;

    explicit TravelCells(TravelLayer& board);

    /// Draws every cell from the store's list and the table's last cell.
    void updateGridsInfo();
    /// Redraws what stands on one cell.
    void updateGridInfo(int gridId);
    /// Puts the selection frame on a cell.
    void select(int gridId);
    /// Where the selection frame stands; null before the cells are drawn.
    const Node* selection() const { return selectGridSprite.get(); }

    bool isDrawn() const { return drawn; }
    /// What a tap on a cell's object or NPC reaches; null when the cell has none.
    Button* objectOf(int gridId) const;
    Button* tileOf(int gridId) const;
    /// The mark of the player's doubled or normal seat, over the seat; null when there is none.
    Node* seatMarkOf(int gridId) const;
    /// The mark over a goods NPC: the start's while no goods are carried, the end's while they are.
    Node* goodsMarkOf(int gridId) const;
    /// The name plates of a cell's building and NPC, such as it has.
    std::vector<const Node*> platesOf(int gridId) const;

private:
    struct DrawnCell {
        Handle<Button> tile, object, npc;
        Handle<Node> seatMark, goodsMark, plate;
    };

    void addCell(int gridId, TravelCell type, bool last);
    void drawObject(int gridId, TravelCell type, DrawnCell& cell);
    void drawNpc(int gridId, TravelCell type, DrawnCell& cell);

    TravelLayer& board;
    Handle<Node> houseMenu, funMenu, tileMenu, plateMenu, selectGridSprite;
    std::map<int, DrawnCell> cells;
    bool drawn = false;
};

/// The rows of a cell's players in the order the list shows them: escorts first, those that may be robbed before
/// those that may not, and the player's own row last. Rows that no rule separates keep their order.
std::vector<GridPlayer> orderTravelRows(std::vector<GridPlayer> rows);

/// The players of the cell last asked for, in a box at the top right: names to tap, and rob icons by the escorts.
class TravelPlayerList : public Node {
public:
    static constexpr Size BOX{153, 107};
    static constexpr Size VIEW{145, 80};
    static constexpr double ROW_HEIGHT = 20;

    explicit TravelPlayerList(TravelLayer& board);

    void updateGridPlayers(const std::vector<GridPlayer>& players);

    ScrollView& list() const { return *view; }
    bool isDraggable() const;
    /// The rob icon of a row, or null when that row carries no goods.
    Button* robIconOf(std::int64_t roleId) const;
    /// The names as the list shows them, from the top.
    std::vector<std::string> shownNames() const;

private:
    void addNameRow(const GridPlayer& row, double y);
    void tapName(const GridPlayer& row);

    TravelLayer& board;
    Handle<ScrollView> view;
    std::vector<std::string> names;
    std::map<std::int64_t, Handle<Button>> robIcons;
};

}  // namespace ink
