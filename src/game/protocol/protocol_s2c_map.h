/*
 * Lays out the server's messages about the world map, the roles that move and appear on it, and
 * the arena ranking. Each packet struct ties a MESSAGE number to a fields method, which hands the
 * members to a Wire in the order they travel, for reading and writing alike. That order is the
 * format: moving a member, or changing its width, shifts whatever comes after it. Records inside a
 * list have a fields method of their own, run once for each row. Where one member decides whether
 * another is present, it has to pass through the Wire first.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/OpenSceneRecords.h"

namespace ink {

inline constexpr MessageType S2C_GET_WORLDMAP_RESULT = S2C_MAP_SEGMENT + 0;
inline constexpr MessageType S2C_WORLDMAP_UPDATE_NTF = S2C_MAP_SEGMENT + 1;
inline constexpr MessageType S2C_MOVE_MAP_RESULT = S2C_MAP_SEGMENT + 2;
inline constexpr MessageType S2C_GET_MAP_USER_RET = S2C_MAP_SEGMENT + 3;
inline constexpr MessageType S2C_MAP_USER_DETAIL_RESULT = S2C_MAP_SEGMENT + 4;
inline constexpr MessageType S2C_MAP_ROLE_MOVE_NTF = S2C_MAP_SEGMENT + 5;
inline constexpr MessageType S2C_MAP_ROLE_LOGIN_NTF = S2C_MAP_SEGMENT + 6;
inline constexpr MessageType S2C_MAP_ROLE_LOGOUT_NTF = S2C_MAP_SEGMENT + 7;
inline constexpr MessageType S2C_MAP_ROLE_POSITIONS = S2C_MAP_SEGMENT + 8;
// The numbers from here on have gaps because protocol_s2c_openscene.h draws on the same segment:
// 10 to 12, 14, 17, 18, 23 and others are its own. Check both headers before giving a new message
// a number.
inline constexpr MessageType S2C_MAP_SCENE_INFO_NTF = S2C_MAP_SEGMENT + 19;
inline constexpr MessageType S2C_MAP_ROLE_MOVE_STOP_RESULT = S2C_MAP_SEGMENT + 20;
inline constexpr MessageType S2C_MAP_ROLE_TOTEM_COLOR_RESULT = S2C_MAP_SEGMENT + 21;
inline constexpr MessageType S2C_MAP_ROLE_DEAD_NTF = S2C_MAP_SEGMENT + 22;
inline constexpr MessageType S2C_MAP_ROLE_LVL_RESULT = S2C_MAP_SEGMENT + 24;
inline constexpr MessageType S2C_RESET_PET_SUIT_NTF = S2C_MAP_SEGMENT + 31;
inline constexpr MessageType S2C_DRESS_PET_SUIT_NTF = S2C_MAP_SEGMENT + 32;
inline constexpr MessageType S2C_MAP_QUERY_FIRST_RANK_RESULT = S2C_MAP_SEGMENT + 34;
inline constexpr MessageType S2C_MAP_QUERY_TEN_RANK_RESULT = S2C_MAP_SEGMENT + 35;
inline constexpr MessageType S2C_MAP_FIRST_RANK_CHANGE_NTF = S2C_MAP_SEGMENT + 36;
inline constexpr MessageType S2C_MAP_ROLE_REMOTE_MOVE_NTF = S2C_MAP_SEGMENT + 38;
inline constexpr MessageType S2C_MAP_ROLE_REMOTE_MOVE_STOP_RESULT = S2C_MAP_SEGMENT + 39;

// These caps bound what is kept of a list, not what the server may announce.
inline constexpr int MAX_WORLDMAP_ID_COUNT = 500;
inline constexpr int MAX_WORLDMAP_UPDATE_COUNT = 100;
inline constexpr int MAX_MAP_USER_COUNT = 16;
inline constexpr int MAX_MAP_USER_HERO_COUNT = 6;
inline constexpr int MAX_MAP_USER_EQUIP_COUNT = 8;

struct Packet_S2C_GetWordMapResult {
    static constexpr MessageType MESSAGE = S2C_GET_WORLDMAP_RESULT;
    std::vector<std::int32_t> enter;
    std::int8_t enableWalledCity{};

    void fields(Wire& wire) {
        // The flag follows the ids, so this has to be list and not lastList: of 503 announced ids
        // all are read and the first 500 kept, and enableWalledCity is still found in its place.
        wire.list<std::int16_t>(enter, MAX_WORLDMAP_ID_COUNT);
        wire(enableWalledCity);
    }
};

struct WorldMapChange {
    // An id takes 16 bits here but 32 in the full list of Packet_S2C_GetWordMapResult.
    std::int16_t id{}, value{};

    void fields(Wire& wire) { wire(id, value); }
};

struct Packet_S2C_WordMapUpdateNtf {
    static constexpr MessageType MESSAGE = S2C_WORLDMAP_UPDATE_NTF;
    std::vector<WorldMapChange> enter;

    // Nothing follows the changes, so reading may stop at the cap: of 120 announced, 100 are kept
    // and the last 20 stay unread.
    void fields(Wire& wire) { wire.lastList<std::int16_t>(enter, MAX_WORLDMAP_UPDATE_COUNT); }
};

// Success is 0, so a packet that has been constructed but not yet read already says Moved.
enum class MoveMapResult : std::int16_t { Moved = 0, Refused = 1 };

struct Packet_S2C_MoveMapResult {
    static constexpr MessageType MESSAGE = S2C_MOVE_MAP_RESULT;
    std::int32_t mapid{};
    MoveMapResult result{};

    // The map id comes first and travels with a refusal too, so its presence says nothing about
    // the outcome.
    void fields(Wire& wire) { wire(mapid, result); }
};

struct MapUser {
    std::int64_t accid{};
    std::int32_t model_id{};
    std::string role_name;

    void fields(Wire& wire) {
        wire(accid, model_id);
        // The name takes up a field of constant size, however short it is. Using text here, as
        // FirstRankData does, would misplace the next user in the list.
        wire.paddedText(role_name, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Packet_S2C_MapUserInfo {
    static constexpr MessageType MESSAGE = S2C_GET_MAP_USER_RET;
    std::int32_t current_page{};
    std::vector<MapUser> users;

    void fields(Wire& wire) {
        wire(current_page);
        // One page holds at most 16 users. The list ends the message, so a longer one can be cut
        // off without reading the rest.
        wire.lastList<std::int8_t>(users, MAX_MAP_USER_COUNT);
    }
};

struct MapUserEquip {
    std::int32_t item_id{}, lvl{};
    std::int8_t quality{};

    void fields(Wire& wire) { wire(item_id, lvl, quality); }
};

struct MapUserHero {
    std::int32_t model_id{}, life{};
    std::vector<MapUserEquip> equips;

    void fields(Wire& wire) {
        wire(model_id, life);
        // The next hero starts right after this one's equipment, so all announced pieces must be
        // read even when only 8 are kept. With lastList, a hero with 9 pieces would leave the
        // ninth to be taken for the next hero's model_id and life.
        wire.list<std::int8_t>(equips, MAX_MAP_USER_EQUIP_COUNT);
    }
};

struct Packet_S2C_MapUserDetailResult {
    static constexpr MessageType MESSAGE = S2C_MAP_USER_DETAIL_RESULT;
    std::int64_t role_id{};
    std::vector<MapUserHero> heroes;

    void fields(Wire& wire) {
        wire(role_id);
        // The heroes end the message, so those beyond the sixth may stay unread, unlike the
        // equipment inside each of them.
        wire.lastList<std::int8_t>(heroes, MAX_MAP_USER_HERO_COUNT);
    }
};

struct Packet_S2C_MapRoleMove {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_MOVE_NTF;
    std::int64_t charac_id{};
    std::int16_t src_x{}, src_y{}, dst_x{}, dst_y{};
    std::int32_t move_time{};
    // Also carried by Packet_S2C_MapRoleMoveStop, but not by the remote pair of messages further
    // down.
    std::uint8_t index{};

    void fields(Wire& wire) { wire(charac_id, src_x, src_y, dst_x, dst_y, move_time, index); }
};

struct Packet_S2C_MapRoleLoginNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_LOGIN_NTF;
    MapRoleInfo role;
    std::int16_t x{}, y{};

    void fields(Wire& wire) {
        // The position travels between the cool-downs and the looks, in the middle of what
        // MapRoleInfo holds. The role is therefore passed member by member, and looks has to come
        // last.
        wire(role.charac_id, role.hero_id, role.role_hp, role.evil_val, role.hr_cd, role.fh_cd, x, y);
        role.looks(wire);
    }
};

struct Packet_S2C_MapRoleLogoutNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_LOGOUT_NTF;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

/// It carries a chunk header, but each message stands alone.
struct Packet_S2C_MapRolePositions {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_POSITIONS;
    PacketSegmentHeader header;
    /// The own role is among them.
    std::vector<MapRolePosition> pkOtherPlayers;

    void fields(Wire& wire) {
        wire(header);
        // No count travels: the positions run to the end of the body, so no member can be added
        // after them.
        wire.restList(pkOtherPlayers);
    }
};

struct Packet_S2C_MapSceneInfoNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_SCENE_INFO_NTF;
    std::int32_t sceneId{}, floorId{};
    std::int16_t x{}, y{};
    std::optional<OpenFloorInfo> floor;

    void fields(Wire& wire) {
        wire(sceneId, floorId, x, y);
        // The condition is worked out before when is called, so floorId must already have been
        // read by the statement above. With floorId 0 no floor record travels; with any other
        // value one follows the position.
        wire.when(floorId != 0, floor);
    }
};

struct Packet_S2C_MapRoleMoveStop {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_MOVE_STOP_RESULT;
    std::int64_t role_id{};
    std::int16_t x{}, y{};
    std::uint8_t index{};

    void fields(Wire& wire) { wire(role_id, x, y, index); }
};

struct Packet_S2C_MapRoleTotemColorResult {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_TOTEM_COLOR_RESULT;
    std::int64_t charac_id{};
    /// A position in `GangColorList`.
    std::int8_t totem_color{};

    void fields(Wire& wire) { wire(charac_id, totem_color); }
};

struct Packet_S2C_MapRoleDeadNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_DEAD_NTF;
    std::int32_t rest_time{};

    void fields(Wire& wire) { wire(rest_time); }
};

struct Packet_S2C_MapRoleLvlResult {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_LVL_RESULT;
    std::int16_t role_lvl{};

    void fields(Wire& wire) { wire(role_lvl); }
};

struct Packet_S2C_ResetPetSuitNtf {
    static constexpr MessageType MESSAGE = S2C_RESET_PET_SUIT_NTF;
    std::int64_t role_id{};
    std::int32_t pet_id{};
    std::int16_t pet_lvl{};

    void fields(Wire& wire) { wire(role_id, pet_id, pet_lvl); }
};

struct Packet_S2C_DressPetSuitNtf {
    static constexpr MessageType MESSAGE = S2C_DRESS_PET_SUIT_NTF;
    std::int64_t role_id{};
    std::int32_t pet_suit_id{};

    void fields(Wire& wire) { wire(role_id, pet_suit_id); }
};

/// The champion of the arena, whose statue stands in the main city.
struct FirstRankData {
    std::int32_t heroId{}, innerForceRound{};
    std::int16_t innerForceLevel{};
    std::string name;

    void fields(Wire& wire) {
        wire(heroId, innerForceRound, innerForceLevel);
        wire.text(name);
    }
};

struct Packet_s2c_MapQueryFirstRankResult {
    static constexpr MessageType MESSAGE = S2C_MAP_QUERY_FIRST_RANK_RESULT;
    FirstRankData first;

    void fields(Wire& wire) { wire(first); }
};

/// The higher the place, the more is told of it.
struct TopTenPlace {
    /// Of the first three.
    std::int32_t potential{};
    /// Of the first alone, as is `gangname`.
    std::int32_t level{};
    std::int16_t inner_level{};
    std::string name, gangname;
    std::int32_t innerForceRound{};

    // The place is not in the row itself; the caller has to supply it, counted from 1. Place 1
    // carries all six members, places 2 and 3 leave out level and gangname, and places 4 to 10
    // carry only inner_level, name and innerForceRound. Members that do not travel keep their
    // initial values, so a potential of 0 in place 5 means that it was not told.
    void fields(Wire& wire, int place) {
        if (place <= 3) wire(potential);
        if (place == 1) wire(level);
        wire(inner_level);
        wire.text(name);
        if (place == 1) wire.text(gangname);
        wire(innerForceRound);
    }
};

struct Packet_s2c_MapQueryTenRankResult {
    static constexpr MessageType MESSAGE = S2C_MAP_QUERY_TEN_RANK_RESULT;
    std::vector<TopTenPlace> places;

    void fields(Wire& wire) {
        int place = 0;
        // The rows differ in length by place, so they must be visited in order and each exactly
        // once. The count is raised before its use: the first row gets 1, the tenth 10. Rows past
        // the tenth are not read, which does no harm as the list ends the message.
        wire.lastList<std::int8_t>(places, 10, [&](TopTenPlace& row) { row.fields(wire, ++place); });
    }
};

struct Packet_s2c_MapFirstRankChangeNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_FIRST_RANK_CHANGE_NTF;
    FirstRankData first;

    void fields(Wire& wire) { wire(first); }
};

/// A drift-war team member from another server walks.
struct Packet_S2C_MapRoleRemoteMove {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_REMOTE_MOVE_NTF;
    std::string server_id;
    std::int64_t charac_id{};
    // Unlike Packet_S2C_MapRoleMove, no move_time and no index follow, so the two layouts cannot
    // be exchanged.
    std::int16_t src_x{}, src_y{}, dst_x{}, dst_y{};

    void fields(Wire& wire) {
        wire.text(server_id);
        wire(charac_id, src_x, src_y, dst_x, dst_y);
    }
};

struct Packet_S2C_MapRoleRemoteMoveStop {
    static constexpr MessageType MESSAGE = S2C_MAP_ROLE_REMOTE_MOVE_STOP_RESULT;
    // Travels ahead of the role's id, as in the remote move, and has a variable length, so the
    // members after it have no fixed offset.
    std::string server_id;
    std::int64_t role_id{};
    std::int16_t x{}, y{};

    void fields(Wire& wire) {
        wire.text(server_id);
        wire(role_id, x, y);
    }
};

}  // namespace ink
