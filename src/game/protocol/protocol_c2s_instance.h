/*
 * Declares the client's requests for instances, in two groups: those played alone, with their
 * fights, automatic runs and guides, and those played by a team formed in a lobby. Message numbers
 * are offsets from one segment base that the reward boxes also share. Packets pair a number with
 * the values it needs, and fields passes these to the Wire in layout order. Several requests name
 * no instance or team and so rely on what an earlier request, such as entering or joining, has
 * established.
 */
#pragma once

#include "game/protocol/InstanceRecords.h"

namespace ink {

// The reward boxes of this segment are in protocol_c2s_reward_boxes.h and protocol_s2c_reward_boxes.h.
inline constexpr MessageType C2S_ENTER_SINGLE_INSTANCE_NTF = C2S_INSTANCE_SEGMENT + 0;
inline constexpr MessageType C2S_SINGLE_INSTANCE_FIGHT = C2S_INSTANCE_SEGMENT + 1;
// This number belongs to a query without a payload, although it sits among messages that name an
// instance. The offsets follow no grouping, so look up the packet by its MESSAGE and not by its
// neighbours.
inline constexpr MessageType C2S_GET_COMPLETED_INSTANCE = C2S_INSTANCE_SEGMENT + 2;
inline constexpr MessageType C2S_ENTER_TEAM_INSTANCE = C2S_INSTANCE_SEGMENT + 3;
inline constexpr MessageType C2S_CREATE_INSTANCE_TEAM = C2S_INSTANCE_SEGMENT + 4;
inline constexpr MessageType C2S_JOIN_INSTANCE_TEAM = C2S_INSTANCE_SEGMENT + 5;
inline constexpr MessageType C2S_LEAVE_TEAM_NTF = C2S_INSTANCE_SEGMENT + 6;
inline constexpr MessageType C2S_TEAM_DISMISS_NTF = C2S_INSTANCE_SEGMENT + 7;
inline constexpr MessageType C2S_KICK_MEMBER_NTF = C2S_INSTANCE_SEGMENT + 8;
inline constexpr MessageType C2S_SWAP_MEMBER_POS_NTF = C2S_INSTANCE_SEGMENT + 9;
inline constexpr MessageType C2S_TEAM_BATTLE = C2S_INSTANCE_SEGMENT + 10;
inline constexpr MessageType C2S_LEAVE_TEAM_INSTANCE_NTF = C2S_INSTANCE_SEGMENT + 11;
// The offsets step from 11 to 15 here and from 22 to 25 below. The segment is shared with the
// reward box headers, so check those before giving a number in a gap to a new message.
inline constexpr MessageType C2S_GET_UNRECEIVED_REWARD = C2S_INSTANCE_SEGMENT + 15;
inline constexpr MessageType C2S_SINGLE_INSTANCE_PK_COST_NTF = C2S_INSTANCE_SEGMENT + 16;
inline constexpr MessageType C2S_LEAVE_SINGLE_INSTANCE_NTF = C2S_INSTANCE_SEGMENT + 17;
inline constexpr MessageType C2S_INSTANCE_NPC_GUIDE = C2S_INSTANCE_SEGMENT + 18;
inline constexpr MessageType C2S_REQ_HANG_UP = C2S_INSTANCE_SEGMENT + 19;
inline constexpr MessageType C2S_STOP_HANG_UP = C2S_INSTANCE_SEGMENT + 20;
inline constexpr MessageType C2S_HANG_UP_ACC = C2S_INSTANCE_SEGMENT + 21;
/// Kept for the server's numbering; the client never sends it.
inline constexpr MessageType C2S_ENTER_TEAM_INSTANCE_SCENE = C2S_INSTANCE_SEGMENT + 22;
inline constexpr MessageType C2S_TEAM_INSTANCE_FRIENDS_INVITE_INFO = C2S_INSTANCE_SEGMENT + 25;
inline constexpr MessageType C2S_TEAM_INSTANCE_INVITE_FRIEND = C2S_INSTANCE_SEGMENT + 26;

// Opens a solo visit by naming the instance and its gate level. Packet_C2S_LeaveSingleInstanceNtf
// ends it and repeats neither value.
struct Packet_C2S_EnterSingleInstanceNtf {
    static constexpr MessageType MESSAGE = C2S_ENTER_SINGLE_INSTANCE_NTF;
    std::int32_t instance_id{};
    std::int8_t gate_level{};

    void fields(Wire& wire) { wire(instance_id, gate_level); }
};

// Repeats the instance and gate level of the entry packet, in the same order, and adds the
// opponent. The fight is therefore fully named by this message alone.
struct Packet_C2S_SingleInstanceFight {
    static constexpr MessageType MESSAGE = C2S_SINGLE_INSTANCE_FIGHT;
    std::int32_t instance_id{};
    std::int8_t gate_level{};
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(instance_id, gate_level, npc_id); }
};

struct Packet_C2S_GetCompletedInstance {
    static constexpr MessageType MESSAGE = C2S_GET_COMPLETED_INSTANCE;
};

/// Asks for the instance's open teams, and to be told of their changes.
struct Packet_C2S_EnterTeamInstance {
    static constexpr MessageType MESSAGE = C2S_ENTER_TEAM_INSTANCE;
    std::int32_t instance_id{};

    void fields(Wire& wire) { wire(instance_id); }
};

// Takes no team id, whereas joining, leaving and dismissing all do: the team does not exist until
// this request is carried out.
struct Packet_C2S_CreateInstanceTeam {
    static constexpr MessageType MESSAGE = C2S_CREATE_INSTANCE_TEAM;
    std::int32_t instance_id{};
    TeamJoinCondition join_condition{};

    void fields(Wire& wire) { wire(instance_id, join_condition); }
};

// Sends the instance as well as the team, though leaving and dismissing manage with the team id
// alone.
struct Packet_C2S_JoinInstanceTeam {
    static constexpr MessageType MESSAGE = C2S_JOIN_INSTANCE_TEAM;
    std::int32_t instance_id{};
    ReportID team_id{};

    void fields(Wire& wire) { wire(instance_id, team_id); }
};

struct Packet_C2S_LeaveTeamNtf {
    static constexpr MessageType MESSAGE = C2S_LEAVE_TEAM_NTF;
    ReportID team_id{};

    void fields(Wire& wire) { wire(team_id); }
};

// Has the same payload as Packet_C2S_LeaveTeamNtf, so MESSAGE is all that separates ending the
// team from walking out of it. Copying one type into the other without changing that line would
// silently swap the effect.
struct Packet_C2S_TeamDismissNtf {
    static constexpr MessageType MESSAGE = C2S_TEAM_DISMISS_NTF;
    ReportID team_id{};

    void fields(Wire& wire) { wire(team_id); }
};

// Names the member but not the team, so the receiver has to work out the team from the sender.
struct Packet_C2S_KickMemberNtf {
    static constexpr MessageType MESSAGE = C2S_KICK_MEMBER_NTF;
    std::int64_t member_id{};

    void fields(Wire& wire) { wire(member_id); }
};

struct Packet_C2S_SwapMemberPosNtf {
    static constexpr MessageType MESSAGE = C2S_SWAP_MEMBER_POS_NTF;
    // Two 64-bit values, as wide as member_id in the kick packet and unlike the 8-bit positions of
    // Packet_C2S_ExchangeHeroPosNtf. Do not fill them as if they were the same kind of field.
    std::int64_t from{};
    std::int64_t to{};

    void fields(Wire& wire) { wire(from, to); }
};

// Starts the battle without naming a team or an instance; the sender's current team is all it can
// refer to.
struct Packet_C2S_TeamBattle {
    static constexpr MessageType MESSAGE = C2S_TEAM_BATTLE;
};

/// The lobby has closed.
struct Packet_C2S_LeaveTeamInstanceNtf {
    static constexpr MessageType MESSAGE = C2S_LEAVE_TEAM_INSTANCE_NTF;
};

struct Packet_C2S_GetUnreceivedReward {
    static constexpr MessageType MESSAGE = C2S_GET_UNRECEIVED_REWARD;
};

/// The player has agreed to pay for the next fight.
struct Packet_C2S_SingleInstancePKCostNtf {
    static constexpr MessageType MESSAGE = C2S_SINGLE_INSTANCE_PK_COST_NTF;
};

struct Packet_C2S_LeaveSingleInstanceNtf {
    static constexpr MessageType MESSAGE = C2S_LEAVE_SINGLE_INSTANCE_NTF;
};

/// Asks how other players have beaten an opponent.
struct Packet_C2S_InstanceNpcGuide {
    static constexpr MessageType MESSAGE = C2S_INSTANCE_NPC_GUIDE;
    std::int32_t instance_id{};
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(instance_id, npc_id); }
};

// Starts a series of automatic runs. The two messages after it, which stop the series or hurry it,
// have no payload and so can only mean the series already under way.
struct Packet_C2S_ReqHangUp {
    static constexpr MessageType MESSAGE = C2S_REQ_HANG_UP;
    std::int32_t instance_id{};
    // Sixteen bits signed, so 32767 is the most that fits. A larger count from a wider variable
    // must be limited before it is assigned.
    std::int16_t count{};

    void fields(Wire& wire) { wire(instance_id, count); }
};

struct Packet_C2S_StopHangUp {
    static constexpr MessageType MESSAGE = C2S_STOP_HANG_UP;
};

/// Pays gold to finish the remaining runs at once.
struct Packet_C2S_HangUpAcc {
    static constexpr MessageType MESSAGE = C2S_HANG_UP_ACC;
};

// Asks for the friends who may be invited; Packet_C2S_TeamInstanceInviteFriend then invites one of
// them by id.
struct Packet_C2S_TeamInstanceFriendsInviteInfo {
    static constexpr MessageType MESSAGE = C2S_TEAM_INSTANCE_FRIENDS_INVITE_INFO;
};

// Invites one player per message, so inviting three takes three packets.
struct Packet_C2S_TeamInstanceInviteFriend {
    static constexpr MessageType MESSAGE = C2S_TEAM_INSTANCE_INVITE_FRIEND;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

}  // namespace ink
