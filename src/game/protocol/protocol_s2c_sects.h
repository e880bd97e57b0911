#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SECTS_QUERY = S2C_SECTS_SEGMENT + 0;
inline constexpr MessageType S2C_SECTS_QUERY_FIRSTPASS = S2C_SECTS_SEGMENT + 1;
inline constexpr MessageType S2C_SECTS_FIRSTPASS_NTF = S2C_SECTS_SEGMENT + 2;
inline constexpr MessageType S2C_SECTS_GET_NPC_GUIDE = S2C_SECTS_SEGMENT + 3;

/// The most players that a guardian's guide names.
inline constexpr std::size_t MAX_REPORT_SIZE = 5;

/// The role's progress in one sect at one difficulty.
struct RolePassInfo {
    std::int32_t sect_id{};
    /// The floor reached, and how many of its guardians are beaten, in the order of the sect's table.
    std::int32_t floor_id{}, npc_idx{};
    std::int8_t difficulty{};
    /// 1 once the sect is passed at this difficulty.
    std::int8_t passed{};
    /// 0 while the pass reward is still to be claimed.
    std::int8_t has_reward{};

    void fields(Wire& wire) { wire(sect_id, floor_id, npc_idx, difficulty, passed, has_reward); }
    bool operator==(const RolePassInfo&) const = default;
};

/// The first to pass a sect at a difficulty, with the report of the passing fight.
struct SectsFirstPassInfo {
    std::int32_t sect_id{};
    std::int8_t difficulty{};
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t inner_force_round{};
    ReportID report_id{};

    void fields(Wire& wire) {
        wire(sect_id, difficulty);
        // All that is announced is read, or the surplus would be taken for the fields after it.
        wire.text(name);
        name = std::string(cutToBytes(name, MAX_ROLE_NAME_LEN));
        wire(if_lvl, inner_force_round, report_id);
    }
};

struct Packet_S2C_Sects_Query {
    static constexpr MessageType MESSAGE = S2C_SECTS_QUERY;
    std::vector<RolePassInfo> infos;

    void fields(Wire& wire) { wire.list<std::int8_t>(infos); }
};

struct Packet_S2C_Sects_Query_Firstpass {
    static constexpr MessageType MESSAGE = S2C_SECTS_QUERY_FIRSTPASS;
    SectsFirstPassInfo info;

    void fields(Wire& wire) { wire(info); }
};

/// Somebody has passed a sect first; 1 and 2 are the two wordings of the broadcast.
enum class SectsFirstPassKind : std::int8_t { Sect = 1, Broadcast = 2 };

struct Packet_S2C_Sects_Firstpass_Ntf {
    static constexpr MessageType MESSAGE = S2C_SECTS_FIRSTPASS_NTF;
    SectsFirstPassInfo info;
    SectsFirstPassKind fir_type{};

    void fields(Wire& wire) { wire(info, fir_type); }
};

/// A player who has beaten a guardian, and the report of that fight.
struct SectsNpcGuideEntry {
    std::string charac_name;
    std::int16_t role_lvl{};
    ReportID report_id{};

    void fields(Wire& wire) {
        // All that is announced is read, or the surplus would be taken for the level.
        wire.text(charac_name);
        charac_name = std::string(cutToBytes(charac_name, MAX_ACCOUNT_NAME_LEN));
        wire(role_lvl, report_id);
    }
};

/// The answer to the guide of a guardian. It has no handler: nothing asks for it.
struct Packet_S2C_Sects_Get_Npc_Guide {
    static constexpr MessageType MESSAGE = S2C_SECTS_GET_NPC_GUIDE;
    std::vector<SectsNpcGuideEntry> entries;

    void fields(Wire& wire) { wire.lastList<std::int16_t>(entries, MAX_REPORT_SIZE); }
};

}  // namespace ink
