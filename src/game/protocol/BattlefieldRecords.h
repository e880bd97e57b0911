#pragma once

#include <string>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/protocol_base.h"

namespace ink {

/// The most rows that each war's lists hold.
inline constexpr std::size_t CITY_WAR_MAX_PLAYER_COUNT = 50;
inline constexpr std::size_t CITY_WAR_MAX_NPC_COUNT = 50;
inline constexpr std::size_t CITY_WAR_MAX_RANK_COUNT = 10;
inline constexpr std::size_t TREASURE_MAX_PLAYER_COUNT = 50;
inline constexpr std::size_t TREASURE_MAX_NPC_COUNT = 50;
inline constexpr std::size_t TREASURE_MAX_RANK_COUNT = 10;
inline constexpr std::size_t WREST_MAX_PLAYER_COUNT = 50;
inline constexpr std::size_t WREST_MAX_NPC_COUNT = 50;
inline constexpr std::size_t WREST_MAX_RANK_COUNT = 10;
/// The three wars share their records, so their caps must agree.
inline constexpr std::size_t WAR_MAX_PLAYER_COUNT = CITY_WAR_MAX_PLAYER_COUNT;
inline constexpr std::size_t WAR_MAX_NPC_COUNT = CITY_WAR_MAX_NPC_COUNT;
inline constexpr std::size_t WAR_MAX_RANK_COUNT = CITY_WAR_MAX_RANK_COUNT;
static_assert(TREASURE_MAX_PLAYER_COUNT == WAR_MAX_PLAYER_COUNT && WREST_MAX_PLAYER_COUNT == WAR_MAX_PLAYER_COUNT);
static_assert(TREASURE_MAX_NPC_COUNT == WAR_MAX_NPC_COUNT && WREST_MAX_NPC_COUNT == WAR_MAX_NPC_COUNT);
static_assert(TREASURE_MAX_RANK_COUNT == WAR_MAX_RANK_COUNT && WREST_MAX_RANK_COUNT == WAR_MAX_RANK_COUNT);
/// A gang's flag travels in a field of this many bytes.
inline constexpr std::size_t GANG_FLAG_FIELD = 4;

/// A player standing on a battlefield.
struct PlayerInfo {
    std::int64_t role_id{};
    std::string name;
    /// The character type, which picks the figure.
    std::int32_t hero_id{};
    std::int32_t lvl{}, innerLvl{};
    /// Where it stands and where its walk goes, in the battlefield's own units.
    std::int16_t x{}, y{}, dst_x{}, dst_y{};
    /// 0 to 100.
    std::int8_t hpPercent{};
    /// Seconds left at receipt: until it may fight again, and until it revives.
    std::int32_t pk_cd{}, fh_cd{};
    std::int8_t leave_times{};
    /// The damage dealt in this war, which ranks it.
    std::int32_t hurt_val{};
    std::int32_t rank{};
    /// The pet itself travels only when it wears no suit.
    std::int32_t pet_suit_id{}, pet_id{};
    std::int16_t pet_lvl{};
    std::int16_t suit_effect{};
    std::int32_t innerForceRound{};
    std::vector<OwnedTitle> titles;
    std::int8_t fashion_id{};

    void fields(Wire& wire) {
        wire(role_id);
        roleName(wire, name);
        wire(hero_id, lvl, innerLvl, x, y, dst_x, dst_y, hpPercent, pk_cd, fh_cd, leave_times, hurt_val, rank);
        wire(pet_suit_id);
        if (pet_suit_id == 0) wire(pet_id, pet_lvl);
        wire(suit_effect, innerForceRound);
        wire.list<std::int8_t>(titles);
        wire(fashion_id);
    }
};

/// A guard of a treasure or of the wrest war's city, or a defender of a city that no gang holds.
struct NpcInfo {
    std::int32_t npc_id{};
    std::int16_t x{}, y{}, dst_x{}, dst_y{};
    std::int8_t hpPercent{};
    /// 0 walks; any other value runs.
    std::int8_t state{};

    void fields(Wire& wire) { wire(npc_id, x, y, dst_x, dst_y, hpPercent, state); }
};

/// A line of a war's damage ranking.
struct RankInfo {
    std::string name;
    std::int32_t hurt_val{};
    /// 1 is the best.
    std::int32_t rank{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(hurt_val, rank);
    }
};

/// A gang taking part in the city war.
struct CityWarCamp {
    /// 0 for a city held by its own army.
    std::int32_t gang_id{};
    std::string name;

    void fields(Wire& wire) {
        wire(gang_id);
        wire.text<std::int8_t>(name, MAX_GANG_NAME_LENG);
    }
};

/// How far a gang's attack on a city has come.
enum class CampState : std::int8_t { Applied = 1, Ready = 2, Fighting = 3 };

/// A gang that has applied to attack a city.
struct CityAttacker {
    CampState state{};
    /// The server's time at which its war starts.
    std::int32_t start_time{};
    CityWarCamp camp;

    void fields(Wire& wire) { wire(state, start_time, camp); }
};

inline constexpr std::size_t CITY_WAR_MAX_CAMP_COUNT = 6;
inline constexpr std::size_t CITY_WAR_MAX_CITY_COUNT = 15;

/// One city of the city war, as the query tells it.
struct CityWarListOfCity {
    std::int32_t cityID{};
    /// The gang that holds it.
    CityWarCamp camp;
    std::int32_t apply_count{};
    std::vector<CityAttacker> camps;

    void fields(Wire& wire) {
        wire(cityID, camp, apply_count);
        wire.list<std::int8_t>(camps, CITY_WAR_MAX_CAMP_COUNT);
    }
};

/// How a player's fight against a guard went.
enum class NpcFightResult : std::int8_t { Lost = 1, Won = 2 };

/// The outcome of a player's fight against a battlefield NPC.
struct NpcFightNotice {
    /// Any value but `Won` is a loss.
    NpcFightResult result{};
    ReportID report_id{};
    std::int64_t role_id{};
    /// In percent; 0 or less has the player lie until `role_recover_cd` is over.
    std::int32_t role_hp{};
    std::int32_t role_pk_cd{}, role_recover_cd{};
    std::int32_t hurt_val{}, rank{};
    std::int16_t role_x{}, role_y{};
    std::int32_t npc_id{}, npc_hp{};
    std::int16_t npc_x{}, npc_y{};

    void fields(Wire& wire) {
        wire(result, report_id, role_id, role_hp, role_pk_cd, role_recover_cd, hurt_val, rank, role_x, role_y);
        wire(npc_id, npc_hp, npc_x, npc_y);
    }
};

/// The battlefield of the treasure war or the wrest war, as the player joins it.
struct SingleFieldSnapshot {
    std::int8_t state{};
    /// Seconds left of the phase.
    std::int32_t count_down{};
    std::vector<RankInfo> rank;
    std::vector<PlayerInfo> player;
    std::vector<NpcInfo> npc;

    void fields(Wire& wire) {
        wire(state, count_down);
        wire.list<std::int8_t>(rank, WAR_MAX_RANK_COUNT);
        wire.list<std::int8_t>(player, WAR_MAX_PLAYER_COUNT);
        // The snapshot ends the join reply, so its last list is read no further than it keeps.
        wire.lastList<std::int8_t>(npc, WAR_MAX_NPC_COUNT);
    }
};

}  // namespace ink
