#pragma once

#include <string>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_DRIFT_WAR_ENTRY = C2S_DRIFT_SEGMENT + 0;
inline constexpr MessageType C2S_DRIFT_WAR_QUERY_TEAMS_INFO = C2S_DRIFT_SEGMENT + 1;
inline constexpr MessageType C2S_DRIFT_WAR_CREATE_TEAM = C2S_DRIFT_SEGMENT + 2;
inline constexpr MessageType C2S_DRIFT_WAR_JOIN_TEAM = C2S_DRIFT_SEGMENT + 3;
inline constexpr MessageType C2S_DRIFT_WAR_LEAVE_TEAM = C2S_DRIFT_SEGMENT + 4;
inline constexpr MessageType C2S_DRIFT_WAR_KICK_OUT = C2S_DRIFT_SEGMENT + 5;
inline constexpr MessageType C2S_DRIFT_WAR_READY = C2S_DRIFT_SEGMENT + 6;
inline constexpr MessageType C2S_DRIFT_WAR_CALL_ASSASSIN = C2S_DRIFT_SEGMENT + 7;
inline constexpr MessageType C2S_DRIFT_WAR_FIGHT = C2S_DRIFT_SEGMENT + 8;
inline constexpr MessageType C2S_DRIFT_WAR_BUY_INCOME = C2S_DRIFT_SEGMENT + 9;
inline constexpr MessageType C2S_DRIFT_WAR_BUY_GROW = C2S_DRIFT_SEGMENT + 10;
inline constexpr MessageType C2S_DRIFT_WAR_EXIT_NTF = C2S_DRIFT_SEGMENT + 11;
inline constexpr MessageType C2S_DRIFT_WAR_USE_TICKET = C2S_DRIFT_SEGMENT + 12;
inline constexpr MessageType C2S_DRIFT_SEGMENT_END = C2S_DRIFT_SEGMENT + 100;

/// A drift team's id in a request: its length, then the id filled up with "0" to `MAX_TEAM_ID_LEN` characters and no
/// length of its own. The server reads the id from the length, so a longer id travels whole. The record keeps the
/// id as it was given; only the bytes sent are filled up.
struct PaddedTeamId {
    std::string id;

    void fields(Wire& wire) {
        auto length =
            static_cast<std::int16_t>(std::min<std::size_t>(id.size(), std::numeric_limits<std::int16_t>::max()));
        wire(length);
        const std::size_t width =
            std::max<std::size_t>(MAX_TEAM_ID_LEN, static_cast<std::size_t>(std::max<std::int16_t>(length, 0)));
        if (wire.reading()) {
            wire.fixedText(id, width);
            if (length >= 0 && static_cast<std::size_t>(length) < id.size()) id.resize(length);
            return;
        }
        std::string sent = id.substr(0, static_cast<std::size_t>(length));
        sent.resize(width, '0');
        wire.fixedText(sent, width);
    }
};

struct Packet_C2S_DriftWarEntry {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_ENTRY;
    /// The row of the drift scenes to enter, from 1.
    std::int32_t scene_id{};

    void fields(Wire& wire) { wire(scene_id); }
};

struct Packet_C2S_DriftWarQueryTeamInfo {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_QUERY_TEAMS_INFO;
    PaddedTeamId team;

    void fields(Wire& wire) { wire(team); }
};

struct Packet_C2S_DriftWarCreateTeam {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_CREATE_TEAM;
};

struct Packet_C2S_DriftWarJoinTeam {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_JOIN_TEAM;
    PaddedTeamId team;

    void fields(Wire& wire) { wire(team); }
};

struct Packet_C2S_DriftWarLeaveTeam {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_LEAVE_TEAM;
};

struct Packet_C2S_DriftWarKickOut {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_KICK_OUT;
    /// The kicked member's game server, in a field of `MAX_TEAM_ID_LEN` bytes.
    std::string server_id;
    std::int64_t member_id{};

    void fields(Wire& wire) {
        wire.fixedText(server_id, MAX_TEAM_ID_LEN);
        wire(member_id);
    }
};

struct Packet_C2S_DriftWarReady {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_READY;
};

struct Packet_C2S_DriftWarCallAssassin {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_CALL_ASSASSIN;
};

struct Packet_C2S_DriftWarFight {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_FIGHT;
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(npc_id); }
};

struct Packet_C2S_DriftWarBuyIncome {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_BUY_INCOME;
};

/// The boost of the raft's run.
struct Packet_C2S_DriftWarBuyGrow {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_BUY_GROW;
};

struct Packet_C2S_DriftWarExitNtf {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_EXIT_NTF;
};

struct Packet_C2S_DriftWarUseTicket {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_USE_TICKET;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

}  // namespace ink
