#include "game/state/AvatarInfo.h"

#include "game/state/RoleStore.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_heroes.h"

namespace ink {

AvatarInfo AvatarInfo::of(const MapRoleInfo& role) {
    return {.id = role.charac_id,
            .hero_id = role.hero_id,
            .name = role.name,
            .innerLvl = role.neigong_lvl,
            .innerForceRound = role.innerForceRound,
            .gangName = role.totems,
            .alliID = role.alliID,
            .evil_val = role.evil_val,
            .potential = role.potential,
            .pet_suit_id = role.pet_suit_id,
            .pet_id = role.pet_id,
            .pet_lvl = role.pet_lvl,
            .suit_effect = role.suit_effect,
            .fashion_id = role.fashion_id,
            .titles = role.titles,
            .hpPercent = static_cast<double>(role.role_hp),
            .hr_cd = role.hr_cd,
            .fh_cd = role.fh_cd};
}

AvatarInfo AvatarInfo::ofLeadHero() {
    const LeadRole& role = g_leadHero;
    return {.id = role.roleid,
            .hero_id = role.hero_id,
            .name = role.rolename,
            .innerLvl = role.inner_force_lvl,
            .innerForceRound = role.inner_force_round,
            .gangName = role.gang_flag,
            .alliID = role.alliance_id,
            .evil_val = role.evil_val,
            .pet_suit_id = role.pet_suit_id,
            .pet_id = role.pet_id,
            .pet_lvl = role.pet_lvl,
            .suit_effect = role.suit_effect};
}

bool AvatarInfo::isOwn() const {
    return id == g_leadHero.roleid;
}

std::string AvatarInfo::actionPre() const {
    const TableMap<std::string>& models = g_playerTypesInfo->cRunActionName;
    const std::string& model = models.at(models.contains(hero_id) ? hero_id : FIRST_ROLE_HERO_ID);
    const CostumeConfig* costume = fashion_id > 0 ? g_fashion.find(fashion_id) : nullptr;
    if (costume) return fmt::format("MainRole/{}_{:02}", model, costume->modal);
    if (innerForceRound > 0) return fmt::format("MainRole/{}_{}", model, innerForceRound);
    return "MainRole/" + model;
}

void updateLeadHeroFromMap(const MapRoleInfo& role) {
    if (role.charac_id != g_leadHero.roleid) return;
    g_leadHero.gang_flag = role.totems;
    g_leadHero.evil_val = role.evil_val;
    g_leadHero.suit_effect = role.suit_effect;
    g_leadHero.inner_force_round = role.innerForceRound;
    g_leadHero.pet_suit_id = role.pet_suit_id;
    if (role.pet_suit_id != 0) return;
    g_leadHero.pet_id = role.pet_id;
    g_leadHero.pet_lvl = role.pet_lvl;
}

}  // namespace ink
