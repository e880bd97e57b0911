#include "sandbox/OtherPlayers.h"

#include <array>

#include "sandbox/Language.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {

std::vector<FriendInfo> otherPlayers(Edition edition) {
    constexpr std::array TRAVELLERS{"沈青崖", "叶听雨", "顾寒江", "白芷",   "江小舟", "洛千山", "温如玉", "唐不二",
                                    "秦望北", "柳飞絮", "莫问天", "云出岫", "萧远舟", "石敢当", "钟晚晴", "韩铁衣"};
    std::vector<FriendInfo> players;
    for (const MapRoleInfo& walker : Townsfolk::cast(edition)) {
        players.push_back(
            {.charac_id = walker.charac_id,
             .charac_name = walker.name,
             .lvl = 30 + 2 * walker.neigong_lvl,
             .fight = walker.potential,
             .gang_id = walker.alliID,
             .gang_name = walker.totems.empty() ? "" : walker.totems + inLanguageOf(edition, "气盟", " Khí Minh"),
             .status = 1,
             .if_lvl = walker.neigong_lvl,
             .innerForceRound = walker.innerForceRound});
    }
    for (const char* name : TRAVELLERS) {
        const int number = static_cast<int>(players.size());
        players.push_back({.charac_id = players.back().charac_id + 1,
                           .charac_name = townWord(edition, name),
                           .lvl = 4 * number,
                           .fight = 900 * number,
                           .status = number % 3 != 0,
                           .if_lvl = static_cast<std::int16_t>(2 * number)});
    }
    return players;
}

}  // namespace ink::sandbox
