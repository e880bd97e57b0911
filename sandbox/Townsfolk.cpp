/*
 * Puts the names of scripted players and gangs into the edition of the reader, and builds the map
 * records for them and for a sandbox role. A name or id that matches nothing scripted passes
 * through unchanged.
 */
#include "sandbox/Townsfolk.h"

#include "game/tables/xml_combatPet.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"

namespace ink::sandbox {

std::string townWord(Edition edition, const std::string& chinese) {
    if (const ScriptedPlayer* player = scriptedNamed(chinese)) return player->name.in(edition);
    // Players are searched first, so a name shared with a gang is worded as the player's. Both
    // ends of the id range are included.
    for (int gangId = VETERAN_GANG_ID; gangId <= LAST_SCRIPTED_GANG_ID; ++gangId) {
        const SandboxGang* gang = foundingGang(gangId);
        if (gang && gang->flag.chinese == chinese) return gang->flag.in(edition);
    }
    return chinese;
}

MapRoleInfo Townsfolk::inLanguageOf(Edition edition, MapRoleInfo player) {
    // Matched by id, so the name may already be in either language.
    if (const ScriptedPlayer* scripted = findScripted(player.charac_id)) {
        player.name = scripted->name.in(edition);
        player.totems = gangOfScripted(*scripted, edition).flag;
    }
    return player;
}

std::vector<MapRoleInfo> Townsfolk::cast(Edition edition) {
    // Their looks; the rest is theirs on every answer.
    std::vector<MapRoleInfo> cast{
        {.titles = {{1, 1}}}, {.pet_id = COMBAT_PET_ID, .pet_lvl = 12}, {}, {}, {.fashion_id = 2},
    };
    const auto& players = scriptedPlayers();
    for (std::size_t index = 0; index < cast.size(); ++index) {
        MapRoleInfo& looks = cast[index];
        // Looks and players pair up by position: the second entry, with the level 12 pet, goes to
        // player 1. `at` throws if there are fewer players than looks.
        MapRoleInfo player = mapRoleOf(players.at(index), edition);
        player.titles = looks.titles;
        player.pet_id = looks.pet_id;
        player.pet_lvl = looks.pet_lvl;
        player.fashion_id = looks.fashion_id;
        // The full record replaces the entry only after its four look fields have been copied out.
        looks = player;
    }
    return cast;
}

MapRoleInfo mapRoleOf(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    // A snapshot of the record: later changes to the role need a new call.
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
