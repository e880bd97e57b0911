/*
 * Lays out what the server sends about team instances: the lobby's list and its updates, the
 * player's own team, and invitations. Each message is a struct whose MESSAGE holds its number and
 * whose fields() hands the members to a Wire in body order. That order and the members' widths are
 * the format itself, so changing either shifts everything after it. The structs only carry data;
 * matching a notice to a team by its team_id is left to the receiver.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/InstanceRecords.h"

namespace ink {

// Team instances: the lobby's list, the player's own team, and invitations.
inline constexpr MessageType S2C_ENTER_TEAM_INSTANCE_RESULT = S2C_INSTANCE_SEGMENT + 2;
inline constexpr MessageType S2C_CREATE_INSTANCE_TEAM_RESULT = S2C_INSTANCE_SEGMENT + 3;
inline constexpr MessageType S2C_JOIN_INSTANCE_TEAM_RESULT = S2C_INSTANCE_SEGMENT + 4;
inline constexpr MessageType S2C_TEAM_MEMBER_CHANGED_NTF = S2C_INSTANCE_SEGMENT + 5;
inline constexpr MessageType S2C_TEAM_DISMISS_NTF = S2C_INSTANCE_SEGMENT + 6;
inline constexpr MessageType S2C_ADD_TEAM_NTF = S2C_INSTANCE_SEGMENT + 7;
inline constexpr MessageType S2C_DEC_TEAM_NTF = S2C_INSTANCE_SEGMENT + 8;
inline constexpr MessageType S2C_TEAM_CHANGED_NTF = S2C_INSTANCE_SEGMENT + 9;
inline constexpr MessageType S2C_TEAM_BATTLE_RESULT = S2C_INSTANCE_SEGMENT + 10;
inline constexpr MessageType S2C_KICK_TEAM_MEMBER_NTF = S2C_INSTANCE_SEGMENT + 11;
// The offsets jump from 11 to 20 and pass over 21. They are the numbers the server sends, so the
// gaps must stay.
inline constexpr MessageType S2C_TEAM_COUNT_CHANGE_NTF = S2C_INSTANCE_SEGMENT + 20;
inline constexpr MessageType S2C_TEAM_INSTANCE_INVITE_INFO_RESULT = S2C_INSTANCE_SEGMENT + 22;
inline constexpr MessageType S2C_TEAM_INSTANCE_INVITE_DISPLAY = S2C_INSTANCE_SEGMENT + 23;
inline constexpr MessageType S2C_TEAM_INSTANCE_AFTER_INVITE_DISPLAY = S2C_INSTANCE_SEGMENT + 24;
inline constexpr MessageType S2C_TEAM_INSTANCE_INVITE_FRIEND_RESULT = S2C_INSTANCE_SEGMENT + 25;

// One page of the lobby's list. As it is Paged and not Joined, the chunk header is a field of the
// packet and each page is read by itself.
struct Packet_S2C_EnterTeamInstanceResult {
    static constexpr MessageType MESSAGE = S2C_ENTER_TEAM_INSTANCE_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::int16_t count{};
    std::vector<InstanceTeamEntry> team;

    void fields(Wire& wire) {
        wire(header, count);
        // Takes teams until the body ends and does not use count as a bound, so it has to stay the
        // last read.
        wire.restList(team);
    }
};

// The id is read whatever the result, so a refusal has to carry one too.
struct Packet_S2C_CreateInstanceTeamResult {
    static constexpr MessageType MESSAGE = S2C_CREATE_INSTANCE_TEAM_RESULT;
    std::int8_t result{};
    ReportID team_id{};

    void fields(Wire& wire) { wire(result, team_id); }
};

/// Each refusal up to the last has a text of its own.
enum class JoinTeamResult : std::int8_t { Joined = 0, NoSuchTeam = 1, Full = 2, LastRefusal = 12 };

struct Packet_S2C_JoinInstanceTeamResult {
    static constexpr MessageType MESSAGE = S2C_JOIN_INSTANCE_TEAM_RESULT;
    ReportID team_id{};
    // Codes 3 to 11 have no enumerator, but the std::int8_t base lets them arrive, so a switch
    // over the named values alone misses them. The id comes first here, the reverse of the create
    // reply.
    JoinTeamResult result{};

    void fields(Wire& wire) { wire(team_id, result); }
};

struct Packet_S2C_TeamMemberChangedNtf {
    static constexpr MessageType MESSAGE = S2C_TEAM_MEMBER_CHANGED_NTF;
    InstanceTeamMembers team;

    void fields(Wire& wire) { wire(team); }
};

struct Packet_S2C_TeamDismissNtf {
    static constexpr MessageType MESSAGE = S2C_TEAM_DISMISS_NTF;
    ReportID team_id{};
    std::uint8_t is_auto_dismiss{};

    void fields(Wire& wire) { wire(team_id, is_auto_dismiss); }
};

// Shares its entry type with the lobby's list, so a change to that type alters both messages.
struct Packet_S2C_AddTeamNtf {
    static constexpr MessageType MESSAGE = S2C_ADD_TEAM_NTF;
    InstanceTeamEntry team;

    void fields(Wire& wire) { wire(team); }
};

/// These teams have closed.
struct Packet_S2C_DecTeamNtf {
    static constexpr MessageType MESSAGE = S2C_DEC_TEAM_NTF;
    std::vector<ReportID> team_id;

    // The count ahead of the ids takes 16 bits: two closed teams come as a 2 in two bytes, then
    // two ids.
    void fields(Wire& wire) { wire.list<std::int16_t>(team_id); }
};

struct Packet_S2C_TeamChangedNtf {
    static constexpr MessageType MESSAGE = S2C_TEAM_CHANGED_NTF;
    ReportID team_id{};
    /// Signed, as this notice sends it; the lobby's list sends its team sizes unsigned.
    std::int8_t member_count{};

    void fields(Wire& wire) { wire(team_id, member_count); }
};

struct Packet_S2C_TeamBattleResult {
    static constexpr MessageType MESSAGE = S2C_TEAM_BATTLE_RESULT;
    InstanceFightResult result{};
    ReportID report_id{};

    void fields(Wire& wire) { wire(result, report_id); }
};

struct Packet_S2C_KickTeamMemberNtf {
    static constexpr MessageType MESSAGE = S2C_KICK_TEAM_MEMBER_NTF;
    ReportID team_id{};
    std::int64_t member_id{};

    void fields(Wire& wire) { wire(team_id, member_id); }
};

struct Packet_S2C_TeamCountChangeNtf {
    static constexpr MessageType MESSAGE = S2C_TEAM_COUNT_CHANGE_NTF;
    std::vector<InstanceTeamCount> teams;

    // The count here is a signed byte, so one notice holds at most 127 teams.
    void fields(Wire& wire) { wire.list<std::int8_t>(teams); }
};

struct Packet_S2C_TeamInstanceInviteInfoResult {
    static constexpr MessageType MESSAGE = S2C_TEAM_INSTANCE_INVITE_INFO_RESULT;
    TeamInviteQuota quota;

    void fields(Wire& wire) { wire(quota); }
};

/// A friend has taken the player's heroes into a team, which earns the player money.
struct Packet_S2C_TeamInstanceInviteDisplay {
    static constexpr MessageType MESSAGE = S2C_TEAM_INSTANCE_INVITE_DISPLAY;
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t money{}, innerForceRound{};

    void fields(Wire& wire) {
        // No length cap is given, so the whole announced name is consumed and the level is read
        // from the right place.
        wire.text(name);
        wire(if_lvl, money, innerForceRound);
    }
};

/// The same with no money.
struct Packet_S2C_TeamInstanceAfterInviteDisplay {
    static constexpr MessageType MESSAGE = S2C_TEAM_INSTANCE_AFTER_INVITE_DISPLAY;
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(if_lvl, innerForceRound);
    }
};

// Codes 1 to 4 have no name here, so a receiver needs a fallback for them.
enum class TeamInviteResult : std::int8_t {
    Invited = 0,
    LevelTooLow = 5,
    InTeam = 6,
    FriendUsedUp = 7,
    QuotaUsedUp = 8
};

struct Packet_S2C_TeamInstanceInviteFriendResult {
    static constexpr MessageType MESSAGE = S2C_TEAM_INSTANCE_INVITE_FRIEND_RESULT;
    TeamInviteResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
