#include "sandbox/Townsfolk.h"

#include <array>
#include <utility>

#include "game/tables/xml_combatPet.h"
#include "sandbox/Belongings.h"

namespace ink::sandbox {

std::string townWord(Edition edition, const std::string& chinese) {
    static constexpr std::array<std::pair<const char*, const char*>, 23> WORDS{{
        {"燕归人", "YếnQuy"}, {"苏挽月", "Nguyệt"}, {"铁无双", "VôSong"}, {"小铃铛", "Linh"},   {"陆长风", "Phong"},
        {"沈青崖", "Thanh"},  {"叶听雨", "DiệpVũ"}, {"顾寒江", "Giang"},  {"白芷", "Bạch"},     {"江小舟", "Chu"},
        {"洛千山", "LạcSơn"}, {"温如玉", "Ngọc"},   {"唐不二", "BấtNhị"}, {"秦望北", "TầnBắc"}, {"柳飞絮", "PhiNhứ"},
        {"莫问天", "Thiên"},  {"云出岫", "VânTụ"},  {"萧远舟", "Tiêu"},   {"石敢当", "Thạch"},  {"钟晚晴", "Tình"},
        {"韩铁衣", "ThiếtY"}, {"剑", "Kiếm"},       {"刀", "Đao"},
    }};
    if (edition == Edition::Chinese) return chinese;
    for (const auto& [inChinese, inVietnamese] : WORDS) {
        if (chinese == inChinese) return inVietnamese;
    }
    return chinese;
}

MapRoleInfo Townsfolk::inLanguageOf(Edition edition, MapRoleInfo player) {
    player.name = townWord(edition, player.name);
    player.totems = townWord(edition, player.totems);
    return player;
}

std::vector<MapRoleInfo> Townsfolk::cast(Edition edition) {
    std::vector<MapRoleInfo> cast{
        {.hero_id = 100001, .neigong_lvl = 44, .alliID = 1, .totems = "剑", .name = "燕归人", .titles = {{1, 1}}},
        {.hero_id = 100002, .neigong_lvl = 23, .name = "苏挽月", .pet_id = COMBAT_PET_ID, .pet_lvl = 12},
        {.hero_id = 100003, .neigong_lvl = 35, .alliID = 2, .totems = "刀", .name = "铁无双", .innerForceRound = 1},
        {.hero_id = 100004, .neigong_lvl = 6, .name = "小铃铛"},
        {.hero_id = 100001, .neigong_lvl = 15, .name = "陆长风", .fashion_id = 2},
    };
    std::int64_t id = 7'000'000'001;
    for (MapRoleInfo& player : cast) {
        player.charac_id = id++;
        player.role_hp = 100;
        player.potential = 1'500 * player.neigong_lvl;
        player = inLanguageOf(edition, player);
    }
    return cast;
}

MapRoleInfo mapRoleOf(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    return {.charac_id = record.roleid,
            .hero_id = record.hero_id,
            .role_hp = 100,
            .evil_val = record.evil_val,
            .neigong_lvl = record.inner_force_lvl,
            .alliID = record.alliance_id,
            .totems = record.gang_flag,
            .name = record.rolename,
            .pet_suit_id = record.pet_suit_id,
            .pet_id = record.pet_id,
            .pet_lvl = static_cast<std::int16_t>(record.pet_lvl),
            .potential = record.potential,
            .innerForceRound = record.inner_force_round};
}

}  // namespace ink::sandbox
