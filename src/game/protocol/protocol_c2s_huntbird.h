#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_HUNTBIRDS_CHECK_STATUS = C2S_HUNTBIRDS_SEGMENT + 0;
inline constexpr MessageType C2S_HUNTBIRDS_QUERY_INFOS = C2S_HUNTBIRDS_SEGMENT + 1;
inline constexpr MessageType C2S_HUNTBIRDS_BUY_ARROW = C2S_HUNTBIRDS_SEGMENT + 2;
inline constexpr MessageType C2S_HUNTBIRDS_HUNT = C2S_HUNTBIRDS_SEGMENT + 3;
inline constexpr MessageType C2S_HUNTBIRDS_HUNT_KILL = C2S_HUNTBIRDS_SEGMENT + 4;
inline constexpr MessageType C2S_HUNTBIRDS_HUNT_ALL = C2S_HUNTBIRDS_SEGMENT + 5;
inline constexpr MessageType C2S_HUNT_REFRESH_BRID = C2S_HUNTBIRDS_SEGMENT + 6;
inline constexpr MessageType C2S_HUNT_QUERY_SCORE_RANK = C2S_HUNTBIRDS_SEGMENT + 7;
inline constexpr MessageType C2S_HUNTBIRDS_BUYITEM = C2S_HUNTBIRDS_SEGMENT + 8;
inline constexpr MessageType C2S_HUNTBIRDS_REQ_REFRESH = C2S_HUNTBIRDS_SEGMENT + 9;
inline constexpr MessageType C2S_HUNTBIRDS_REQ_ALL = C2S_HUNTBIRDS_SEGMENT + 10;

struct Packet_c2s_HuntBirds_check_status {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_CHECK_STATUS;
};

/// Enters a running hunt: the whole state comes back.
struct Packet_c2s_HuntBird_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_QUERY_INFOS;
};

struct Packet_c2s_Buy_Arrow {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_BUY_ARROW;
    std::int32_t count{};

    void fields(Wire& wire) { wire(count); }
};

/// One arrow leaves the bow.
struct Packet_c2s_HuntBird_Shooting {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_HUNT;
    std::int32_t arrowType{};

    void fields(Wire& wire) { wire(arrowType); }
};

/// An arrow's tip has entered a bird.
struct Packet_c2s_HuntBird_KILL {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_HUNT_KILL;
    std::int8_t arrowType{};
    std::int8_t birdId{};

    void fields(Wire& wire) { wire(arrowType, birdId); }
};

struct Packet_c2s_Kill_All_Birds {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_HUNT_ALL;
};

/// Calls the next flock at once, for gold.
struct Packet_c2s_Call_Bery {
    static constexpr MessageType MESSAGE = C2S_HUNT_REFRESH_BRID;
};

struct Packet_c2s_HuntBird_QueryScoreRank {
    static constexpr MessageType MESSAGE = C2S_HUNT_QUERY_SCORE_RANK;
};

/// Exchanges stones for goods of the hunt's shop.
struct Packet_c2s_BuyItem {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_BUYITEM;
    std::int32_t itemID{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(itemID, count); }
};

/// Asks how long until the next flock.
struct Packet_c2s_Req_Reflesh {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_REQ_REFRESH;
};

/// Asks for everything at once. The server knows it, but no control of the client sends it.
struct Packet_c2s_huntbirds_req_all {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_REQ_ALL;
};

}  // namespace ink
