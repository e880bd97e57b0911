#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_visits.h"

namespace ink {

// Visits to other estates, their workshops and thefts from them, and the lists of players whose estates are visited.

inline constexpr MessageType S2C_VISIT_RESULT = S2C_ESTATE_SEGMENT + 1;
inline constexpr MessageType S2C_FILCH_RESOURCE_RESULT = S2C_ESTATE_SEGMENT + 6;
inline constexpr MessageType S2C_ESTATE_GANG_MEMBER_RESULT = S2C_ESTATE_SEGMENT + 24;
inline constexpr MessageType S2C_ESTATE_FRIEND_MEMBER_RESULT = S2C_ESTATE_SEGMENT + 34;
inline constexpr MessageType S2C_VISIT_WORKSHOP_FINISHED_RESULT = S2C_ESTATE_SEGMENT + 35;
inline constexpr MessageType S2C_ESTATE_ENEMY_MEMBER_RESULT = S2C_ESTATE_SEGMENT + 39;

enum class VisitResult : std::int8_t { Granted = 0, Closed = 1 };

/// Another player's estate, as a visit shows it.
struct Packet_S2C_VisitResult {
    static constexpr MessageType MESSAGE = S2C_VISIT_RESULT;
    VisitResult result{};
    /// The owner.
    std::int64_t charac_id{};
    std::string estateName, characName;
    std::int32_t charac_lvl{}, charac_antecedents{};
    std::int32_t workshop_lvl{}, workshop_exp{};
    std::int32_t blacksmithShop_lvl{}, blacksmithShop_exp{};
    std::int32_t foundryShop_lvl{}, foundryShop_exp{};
    std::int8_t openStatus{};
    std::int32_t hallLvl{};
    std::uint8_t servantLvl{};
    /// 1 once the player has had the servant's fight here.
    std::uint8_t isMolest{};
    /// The booths standing there: the first `MAX_BOOTH_COUNT`, since they end the reply.
    std::vector<EstateBoothInfo> targetBooths;

    void fields(Wire& wire) {
        wire(result);
        if (result != VisitResult::Granted) return;
        wire(charac_id);
        wire.text(estateName);
        wire.text(characName);
        wire(charac_lvl, charac_antecedents, workshop_lvl, workshop_exp, blacksmithShop_lvl, blacksmithShop_exp);
        wire(foundryShop_lvl, foundryShop_exp, openStatus, hallLvl, servantLvl, isMolest);
        wire.lastList<std::int16_t>(targetBooths, MAX_BOOTH_COUNT);
    }
};

/// A finished good of a visited estate's workshop, which can be stolen.
struct VisitedResource {
    std::int32_t res_id{}, res_model_id{};
    std::int16_t produce_count{}, rest_count{};

    void fields(Wire& wire) { wire(res_id, res_model_id, produce_count, rest_count); }
};

struct Packet_S2C_VisitWorkshopFinishedResult {
    static constexpr MessageType MESSAGE = S2C_VISIT_WORKSHOP_FINISHED_RESULT;
    std::int32_t produce_rest_time{};
    std::vector<VisitedResource> resource;

    void fields(Wire& wire) {
        wire(produce_rest_time);
        wire.list<std::int16_t>(resource);
    }
};

enum class FilchResult : std::int8_t {
    RET_FILCH_SUC = 0,
    RET_FILCH_NO_RES = 1,
    RET_FILCH_GUARD = 2,
    RET_FILCH_FIGHT_SUC = 3,
    RET_FILCH_FIGHT_FAILED = 4,
    RET_FILCH_RESOURCE_CANNOT = 5,
    RET_FILCH_FAILED = 6,
};

struct Packet_S2C_FilchResourceResult {
    static constexpr MessageType MESSAGE = S2C_FILCH_RESOURCE_RESULT;
    FilchResult result{};
    /// The fight with the guard, after `RET_FILCH_FIGHT_SUC` and `RET_FILCH_FIGHT_FAILED`.
    ReportID report_id{};
    std::int64_t object_characid{};
    /// The `res_id` of the good stolen from, in 16 bits.
    std::int16_t pos{};
    /// Thefts made today, this one counted, and the cooldown before the next.
    std::int32_t filch_times{}, filch_cd_time{}, timing{};

    bool foughtTheGuard() const {
        return result == FilchResult::RET_FILCH_FIGHT_SUC || result == FilchResult::RET_FILCH_FIGHT_FAILED;
    }

    void fields(Wire& wire) {
        wire(result);
        if (foughtTheGuard()) wire(report_id);
        if (result == FilchResult::RET_FILCH_NO_RES) return;
        wire(object_characid, pos, filch_times, filch_cd_time, timing);
    }
};

/// A player whose estate can be visited.
struct EstateMember {
    std::int64_t charac_id{};
    std::int32_t hero_model_id{};
    std::string charac_name;
    /// Not sent in the gang's list.
    std::int8_t is_online{};
    /// 1: a booth of the player's stands in that estate.
    std::int8_t is_boothable{};
};

/// One page of a list; the pages of one list are joined by the store.
struct EstateMemberPage {
    std::int16_t page_num{};
    /// The number of pages.
    std::int16_t total_num{};
    std::vector<EstateMember> members;

    bool hasMorePages() const { return page_num < total_num; }
};

/// The friends' and the enemies' pages.
struct EstateRelationPage : EstateMemberPage {
    void fields(Wire& wire) {
        wire(page_num, total_num);
        wire.list<std::int16_t>(members, Wire::UNBOUNDED, [&wire](EstateMember& member) {
            wire(member.charac_id, member.hero_model_id);
            roleName(wire, member.charac_name);
            wire(member.is_online, member.is_boothable);
        });
    }
};

struct Packet_S2C_EstateFriendMemberResult : EstateRelationPage {
    static constexpr MessageType MESSAGE = S2C_ESTATE_FRIEND_MEMBER_RESULT;
};

struct Packet_S2C_EstateEnemyMemberResult : EstateRelationPage {
    static constexpr MessageType MESSAGE = S2C_ESTATE_ENEMY_MEMBER_RESULT;
};

/// The gang's page: no online flag, and the booth flag before the name.
struct Packet_S2C_EstateGangMemberResult : EstateMemberPage {
    static constexpr MessageType MESSAGE = S2C_ESTATE_GANG_MEMBER_RESULT;

    void fields(Wire& wire) {
        wire(page_num, total_num);
        wire.list<std::int16_t>(members, Wire::UNBOUNDED, [&wire](EstateMember& member) {
            wire(member.charac_id, member.hero_model_id, member.is_boothable);
            roleName(wire, member.charac_name);
        });
    }
};

}  // namespace ink
