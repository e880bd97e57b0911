#include "sandbox/Townsfolk.h"

#include "game/tables/xml_combatPet.h"
#include "sandbox/Belongings.h"

namespace ink::sandbox {

std::vector<MapRoleInfo> Townsfolk::cast() {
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
