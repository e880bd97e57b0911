#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/state/RoleStore.h"

namespace ink {

inline constexpr int ONE_PAGE_GANG_COUNT = 14;

struct GangRecord {
    int iGangId{};
    std::string sGangName;
    /// Empty until the gang's details have arrived.
    std::string sOwnerName;
    /// 1 to 3; 0 for none, -1 while waiting.
    int alliID{};
    /// The gang's total contribution, which gives its level.
    int iContris{};
    /// The contribution that the player can spend.
    int iCurContris{};
    /// By skill id: the server's level plus 1.
    std::map<int, int> kSkillsLevel;
};

struct GangViewState {
    /// In the server's order, except that the player's own gang comes first.
    std::vector<GangRecord> kGangInfos;
    /// How long a player who has left a gang must wait to join another.
    Countdown rejoinCD;
};

struct GangMemberRecord {
    std::int64_t charac_id{};
    std::string name;
    int level{};
};

inline auto& g_kGangInfo = roleStore<GangViewState>();
inline auto& AllGangMembers = roleStore<std::vector<GangMemberRecord>>();

/// Null with no gang, or before its record has arrived.
inline GangRecord* ownGang() {
    auto& gangs = g_kGangInfo.kGangInfos;
    return g_leadHero.iGangId == 0 || gangs.empty() ? nullptr : &gangs.front();
}

}  // namespace ink
