#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GANG_GET_ALL_LIST = C2S_GANGS_SEGMENT + 3;
inline constexpr MessageType C2S_GANG_GET_DETIAL = C2S_GANGS_SEGMENT + 5;
inline constexpr MessageType C2S_GANG_GET_SKILL_INFOS = C2S_GANGS_SEGMENT + 18;
inline constexpr MessageType C2S_GANG_GET_BOARDCAST = C2S_GANGS_SEGMENT + 19;
inline constexpr MessageType C2S_GANG_QUERY_REJOIN_CD = C2S_GANGS_SEGMENT + 24;
inline constexpr MessageType C2S_GANG_QUERY_CITYID = C2S_GANGS_SEGMENT + 25;
inline constexpr MessageType C2S_GANG_GET_MEMBERS = C2S_GANGS_SEGMENT + 9;
inline constexpr MessageType C2S_GANG_APPLY = C2S_GANGS_SEGMENT + 10;
inline constexpr MessageType C2S_GANG_BOSS_INFO = C2S_GANGS_SEGMENT + 31;

struct Packet_C2S_GangBossInfo {
    static constexpr MessageType MESSAGE = C2S_GANG_BOSS_INFO;
};

struct Packet_c2s_GetGangListAll {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_ALL_LIST;
};

struct Packet_C2S_GangInfo {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_DETIAL;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

struct Packet_c2s_GetSkillInfos {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_SKILL_INFOS;
};

struct Packet_C2S_GangGetBoardcast {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_BOARDCAST;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

struct Packet_c2s_GangQueryRejoinCD {
    static constexpr MessageType MESSAGE = C2S_GANG_QUERY_REJOIN_CD;
};

struct Packet_C2S_GangQueryCityID {
    static constexpr MessageType MESSAGE = C2S_GANG_QUERY_CITYID;
};

struct Packet_c2s_getGangAllMember {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_MEMBERS;
};

struct Packet_C2S_GangApply {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

}  // namespace ink
