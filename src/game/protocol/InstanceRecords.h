#pragma once

#include "game/protocol/RewardEntries.h"
#include "game/protocol/protocol_base.h"

namespace ink {

/// Any other value is a fight that was not won.
enum class InstanceFightResult : std::int8_t { Lost = 1, Won = 2 };

/// A player who has beaten an opponent, with the report of that fight.
struct StrategyEntry {
    std::string name;
    std::int16_t role_lvl{};
    ReportID report_id{};
    /// An instance's list sends neither, so all of its names look alike.
    int if_lvl = 15, innerForceRound = 0;

    void fields(Wire& wire) {
        // All that is announced is read, or the surplus would be taken for the level.
        wire.text(name);
        name = std::string(cutToBytes(name, MAX_ACCOUNT_NAME_LEN));
        wire(role_lvl, report_id);
    }
};

/// A hang-up that ran while the player was away.
struct HangUpLoginState {
    std::int32_t instance_id{}, hang_count{}, rest_time{};
    /// Gained so far.
    std::int32_t money{}, exp{};

    void fields(Wire& wire) { wire(instance_id, hang_count, rest_time, money, exp); }
};

struct HangUpItem {
    std::int32_t item_id{};
    std::int16_t count{}, quality{};

    void fields(Wire& wire) { wire(item_id, count, quality); }
};

/// What one run of a hang-up has won.
struct HangUpRewardRound {
    std::int32_t money{}, exp{};
    std::vector<HangUpItem> items;

    void fields(Wire& wire) {
        wire(money, exp);
        wire.list<std::int16_t>(items, MAX_HANG_ITEM_COUNT);
    }
};

enum class TeamJoinCondition : std::int8_t { Anyone = 0, SameAlliance = 1, SameGang = 2 };

/// An open team in the lobby. All but its id and its size describe the leader.
/// The lobby's list sends its three one-byte fields unsigned and the notice of a new team signed; one layout serves
/// both, since no size (at most 3), name length or join condition (0 to 2) reaches the values where the two differ.
struct InstanceTeamEntry {
    ReportID team_id{};
    std::int32_t level{};
    std::uint8_t memberCount{};
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t league_id{}, gang_id{};
    TeamJoinCondition joinCondition{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(team_id, level, memberCount);
        wire.text<std::uint8_t>(name);
        wire(if_lvl, league_id, gang_id, joinCondition, innerForceRound);
    }
};

struct InstanceTeamMember {
    std::int8_t is_friend{};
    std::int64_t role_id{};
    std::int32_t level{}, hero_id{};
    std::int16_t if_lvl{};
    std::string name;
    std::int32_t innerForceRound{};

    bool isFriend() const { return is_friend == 1; }

    void fields(Wire& wire) {
        wire(is_friend, role_id, level, hero_id, if_lvl);
        wire.text<std::int8_t>(name);
        wire(innerForceRound);
    }
};

struct InstanceTeamMembers {
    ReportID team_id{};
    /// In fighting order.
    std::vector<InstanceTeamMember> members;

    void fields(Wire& wire) {
        wire(team_id);
        wire.list<std::int8_t>(members);
    }
};

/// How many open teams a team instance has.
struct InstanceTeamCount {
    std::int32_t instance_id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(instance_id, count); }
};

struct InvitedFriend {
    std::int64_t charac_id{};
    std::int8_t invited_count{};

    void fields(Wire& wire) { wire(charac_id, invited_count); }
};

struct TeamInviteQuota {
    /// The invitations into team instances that have been used.
    std::int8_t invite_count{};
    std::vector<InvitedFriend> invites;

    void fields(Wire& wire) {
        wire(invite_count);
        wire.list<std::int8_t>(invites);
    }
};

}  // namespace ink
