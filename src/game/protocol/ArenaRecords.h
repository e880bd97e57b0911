/*
 * Describes the arena's records as they travel in packets: past fights, fights for first place and
 * opponents on offer. Each `fields` hands its members to the `Wire` in packet order, so moving one
 * there changes the format and misplaces all that follow. A new member has no effect on the packet
 * until `fields` names it.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

/// One of the player's own arena fights.
struct ArenaPKReport {
    ReportID report_id{};
    std::int64_t target_id{};
    std::int32_t fight_time{}, prestige{}, attack_ranking{}, target_ranking{};
    std::int8_t is_attack{}, result{};
    std::string target_name;

    void fields(Wire& wire) {
        wire(report_id, target_id, fight_time, prestige, attack_ranking, target_ranking, is_attack, result);
        wire.text<std::int8_t>(target_name);
    }
};

/// A fight for the first place.
struct ArenaFirstReport {
    ReportID report_id{};
    std::int64_t attack_id{};
    std::string attack_name;
    std::int64_t target_id{};
    std::string target_name;

    void fields(Wire& wire) {
        // The names lie between the ids, so the ids cannot go in one call.
        wire(report_id, attack_id);
        wire.text<std::int8_t>(attack_name);
        wire(target_id);
        wire.text<std::int8_t>(target_name);
    }
};

/// An opponent on offer.
struct ArenaPKObject {
    std::int64_t target_id{};
    std::int32_t hero_id{}, level{}, ranking{};
    std::int8_t ui_pos{};
    std::string target_name;
    std::int32_t innerForceRound{};
    std::int16_t innerForceLevel{};

    void fields(Wire& wire) {
        wire(target_id, hero_id, level, ranking, ui_pos);
        wire.text<std::int8_t>(target_name);
        wire(innerForceRound, innerForceLevel);
    }
};

}  // namespace ink
