/*
 * Brings the role records of several server messages, and the lead hero's own, into one common
 * AvatarInfo. Each conversion copies what its source carries and leaves the rest at the defaults
 * of AvatarInfo, so a field left at its default may only mean that the source does not tell it.
 * The shared g_leadHero is both source and target: updateLeadHeroFromMap writes a map record into
 * it, and ofLeadHero reads it back out. The id it holds also decides which avatar is the player's
 * own, and the hero, costume and inner force round copied here decide the path that actionPre
 * builds.
 */
#include "game/state/AvatarInfo.h"

#include "game/protocol/BattlefieldRecords.h"
#include "game/protocol/BroadcastPlayerInfo.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/state/MapSettings.h"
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

AvatarInfo AvatarInfo::of(const PlayerInfo& player) {
    return {.id = player.role_id,
            .hero_id = player.hero_id,
            .name = player.name,
            .innerLvl = player.innerLvl,
            .innerForceRound = player.innerForceRound,
            .pet_suit_id = player.pet_suit_id,
            .pet_id = player.pet_id,
            .pet_lvl = player.pet_lvl,
            .suit_effect = player.suit_effect,
            .fashion_id = player.fashion_id,
            .titles = player.titles,
            .hpPercent = static_cast<double>(player.hpPercent),
            .fh_cd = player.fh_cd};
}

// The record tells only who, which hero and how much health; name, gang, pet and costume stay at
// their defaults.
AvatarInfo AvatarInfo::of(const EscapeKillPlayerInfo& player) {
    return {.id = player.role_id, .hero_id = player.hero_id, .hpPercent = static_cast<double>(player.hp_percent)};
}

// A field missing from the broadcast becomes 0, empty or NO_SUIT_EFFECT, not "unchanged". The
// result is a whole new record, so putting it in place of a fuller one would lose what the
// broadcast left out.
AvatarInfo AvatarInfo::of(const BroadcastPlayerInfo& player) {
    AvatarInfo role{.id = player.charac_id,
                    .hero_id = player.hero_id.value_or(0),
                    .name = player.name.value_or(""),
                    .evil_val = player.evil_val.value_or(0),
                    .potential = player.potential.value_or(0),
                    .suit_effect = player.suit_effect.value_or(NO_SUIT_EFFECT)};
    if (player.innerForce) {
        role.innerLvl = player.innerForce->innerForceLvl;
        role.innerForceRound = player.innerForce->innerForceRound;
    }
    // The gang's id and flag come together or not at all. This is the one conversion that fills
    // gangID; the others carry at most the flag.
    if (player.gang) {
        role.gangID = player.gang->gang_id;
        role.gangName = player.gang->totems;
    }
    // The alliance is an 8-bit number of the wire, widened with its sign; through the optional, clang-tidy sees a
    // plain signed char rather than the 8-bit number it lets pass.
    if (player.league_id) role.alliID = *player.league_id;  // NOLINT(bugprone-signed-char-misuse)
    if (player.pet) {
        role.pet_suit_id = player.pet->pet_suit_id;
        // A suit stands in for the pet: with pet_suit_id 7 and pet_id 3, only the 7 is kept, and
        // pet_id and pet_lvl stay at their defaults.
        if (role.pet_suit_id == 0) {
            role.pet_id = player.pet->pet_id;
            role.pet_lvl = player.pet->pet_lvl;
        }
    }
    return role;
}

AvatarInfo AvatarInfo::of(const DriftTeamMember& member) {
    AvatarInfo role{.id = member.role_id,
                    .hero_id = member.hero_id,
                    .name = member.name,
                    .innerLvl = member.inner_fc_value,
                    .innerForceRound = member.innerforce_round,
                    .pet_suit_id = member.pet_suit_id,
                    .suit_effect = member.suit_effect,
                    .hpPercent = 100};
    if (member.pet_suit_id == 0) {
        role.pet_id = member.pet_id;
        role.pet_lvl = member.pet_lvl;
    }
    return role;
}

AvatarInfo AvatarInfo::of(const Packet_S2C_TowerFloorLoginNtf& notice) {
    return {.id = notice.charac_id,
            .hero_id = notice.hero_id,
            .name = notice.name,
            .innerLvl = notice.if_lvl,
            .innerForceRound = notice.innerForceRound,
            .gangName = notice.totems,
            .alliID = notice.league_id,
            .evil_val = notice.eval_val,
            .potential = notice.potential,
            .pet_suit_id = notice.pet_suit_id,
            .pet_id = notice.pet_id,
            .pet_lvl = notice.pet_lvl,
            .suit_effect = notice.suit_effect,
            .hpPercent = 1};
}

// A copy of the values as they stand now; later changes to g_leadHero do not reach it.
AvatarInfo AvatarInfo::ofLeadHero() {
    const LeadRole& role = g_leadHero;
    return {.id = role.roleid,
            .hero_id = role.hero_id,
            .name = role.rolename,
            .innerLvl = role.inner_force_lvl,
            .innerForceRound = role.inner_force_round,
            // Without a gang id the role is in no gang, whatever flag the record still carries.
            .gangName = role.iGangId != 0 ? role.gang_flag : std::string(),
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

// The setting hides other players only; the player's own avatar is shown whatever it says.
bool AvatarInfo::isShownOnMaps() const {
    return isOwn() || !g_hiddenOtherPlayers;
}

// A costume goes before the inner force round, and the round before the plain model. For a model
// "m", a costume with modal 3 gives "MainRole/m_03", round 3 without a costume gives
// "MainRole/m_3", and neither gives "MainRole/m".
std::string AvatarInfo::actionPre() const {
    const TableMap<std::string>& models = g_playerTypesInfo->cRunActionName;
    // A hero without an entry, such as the 0 of a broadcast that names no hero, borrows the first
    // role's model, so the table must hold FIRST_ROLE_HERO_ID.
    const std::string& model = models.at(models.contains(hero_id) ? hero_id : FIRST_ROLE_HERO_ID);
    // An id that the fashion table lacks gives null, and the path falls back to the inner force
    // round.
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
    // Set before the return below, so that putting on a suit is booked even though the pet fields
    // are then left alone.
    g_leadHero.pet_suit_id = role.pet_suit_id;
    // A record names the pet only when no suit stands in for it; behind a suit the role keeps the pet it had.
    if (role.pet_suit_id != 0) return;
    g_leadHero.pet_id = role.pet_id;
    g_leadHero.pet_lvl = role.pet_lvl;
}

}  // namespace ink
