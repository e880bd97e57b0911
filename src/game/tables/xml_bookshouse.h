#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The circle in which a guardian roams.
struct BookHouseArea {
    int id{};
    /// A key of `kNpcGroup`.
    int npcgroup{};
    int x{};
    int y{};
    int r{};
    /// Unread.
    int reward{};
};

struct BookHouseFloor {
    int id{};
    std::string name;
    int role_level{};
    std::string tip;
    std::string sound;
    /// The background.
    int map_id{};
    int enter_x{};
    int enter_y{};
    /// The walkable ellipse: its centre and its half-axes along x and y.
    int area_px{};
    int area_py{};
    int area_a{};
    int area_b{};
    TableMap<BookHouseArea> kAreas;
    /// Unread, as `lots_type`.
    int drawlots{};
    int lots_type{};
};

struct BookHouseGuardian {
    int id{};
    std::string name;
    int model_id{};
};

struct BookHouseYield {
    /// The book-resource kinds of a floor, in display order.
    List<int> kItems;
};

struct BookHouseLot {
    int id{};
    std::string name;
    /// The list price; `drawLotPrice` gives what is charged.
    double price{};
    /// The question before drawing, with "{0}" for the price.
    std::string tip;
    /// The refusal when this lot cannot raise the draw level any more.
    std::string maxTips;
    /// Unread.
    int buy_type{};
};

struct BookHouseConfig {
    int keyModelID{};
    /// Seconds: one automatic run, the pause between fights, and the recovery after a defeat.
    int cd_total{};
    int cd_fight{};
    int cd_life{};
    std::string sound;
    std::string entry_background;
    std::string dialog_name;
    int dialog_head{};
    std::string dialog_content;
    /// The number of floors, which `kHouses` holds; its screens count the list.
    int iHouseCount{};
    /// Unread, as the five below.
    int iNpcGroupCount{};
    std::string keyTips;
    std::string free_key_tips;
    std::string exchanged_background;
    int hung_cost{};
    int free_key_count{};
    List<BookHouseFloor> kHouses;
    TableMap<BookHouseGuardian> kNpcGroup;
    /// By floor.
    TableMap<BookHouseYield> kRewards;
    /// By draw kind.
    TableMap<BookHouseLot> kDrawLots;
};

extern const Table<BookHouseConfig> g_bookshouse;

}  // namespace ink
