#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"

// The championship's requests. Those without fields carry no body.
namespace ink {

inline constexpr MessageType C2S_CHAMPION_PLAYERS_INFO = C2S_CHAMPION_SEGMENT + 0;
inline constexpr MessageType C2S_CHAMPION_NODES_INFO = C2S_CHAMPION_SEGMENT + 1;
inline constexpr MessageType C2S_CHAMPION_APPLY = C2S_CHAMPION_SEGMENT + 2;
inline constexpr MessageType C2S_CHAMPION_QUERY_ELEMINATION_REPORT = C2S_CHAMPION_SEGMENT + 4;
inline constexpr MessageType C2S_CHAMPION_QUERY_PROMOTION_REPORT = C2S_CHAMPION_SEGMENT + 5;
inline constexpr MessageType C2S_CHAMPION_QUERY_CHAMPION_INFO = C2S_CHAMPION_SEGMENT + 6;
inline constexpr MessageType C2S_CHAMPION_CLEAR_CD_TIME = C2S_CHAMPION_SEGMENT + 8;
inline constexpr MessageType C2S_CHAMPION_BUY = C2S_CHAMPION_SEGMENT + 9;
inline constexpr MessageType C2S_CHAMPION_UPDATE = C2S_CHAMPION_SEGMENT + 10;
inline constexpr MessageType C2S_CHAMPION_ENTER = C2S_CHAMPION_SEGMENT + 11;
inline constexpr MessageType C2S_CHAMPION_EXIST = C2S_CHAMPION_SEGMENT + 12;
inline constexpr MessageType C2S_CHAMPION_IS_START_SERVER = C2S_CHAMPION_SEGMENT + 13;

/// The 32 players of a match's promotion stage.
struct Packet_c2s_ChampionPromotionPlayersInfo {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_PLAYERS_INFO;
    std::int8_t matchID{};

    void fields(Wire& wire) { wire(matchID); }
};

/// The pairings of a match's bracket; always sent right after the players.
struct Packet_c2s_ChampionPromotionNodesInfo {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_NODES_INFO;
    std::int8_t matchID{};

    void fields(Wire& wire) { wire(matchID); }
};

struct Packet_c2s_ChampionApply {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_APPLY;
};

/// The player's own fights of the elimination stage.
struct Packet_c2s_ChampionQueryEleminationReport {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_QUERY_ELEMINATION_REPORT;
};

/// The fights of one pairing of the bracket.
struct Packet_c2s_ChampionQueryPromotionReport {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_QUERY_PROMOTION_REPORT;
    std::int8_t matchID{}, nodeID{};

    void fields(Wire& wire) { wire(matchID, nodeID); }
};

struct Packet_c2s_ChampionQueryChampionInfo {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_QUERY_CHAMPION_INFO;
};

/// Pays gold to end the upload cooldown.
struct Packet_c2s_ChampionClearCDTime {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_CLEAR_CD_TIME;
};

/// Buys one item of the score shop.
struct Packet_c2s_ChampionBuy {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_BUY;
    std::int32_t itemID{};

    void fields(Wire& wire) { wire(itemID); }
};

/// Uploads the player's line-up to the tournament.
struct Packet_c2s_ChampionUpdate {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_UPDATE;
};

/// The championship's screen has opened.
struct Packet_c2s_ChampionEnter {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_ENTER;
};

/// The championship's screen has closed.
struct Packet_c2s_ChampionExist {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_EXIST;
};

struct Packet_c2s_ChampionIsStartServer {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_IS_START_SERVER;
};

}  // namespace ink
