/*
 * Mans one camp of a war field. The gang's scripted members come first, without the asking role
 * itself, and hired swords then fill the camp up to its minimum; an unknown gang fields only
 * swords.
 */
#include "sandbox/FieldWars.h"

#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox::fieldwar {

std::vector<const ScriptedPlayer*> fieldedOf(Session& session, int gangId, std::size_t most, bool attacks,
                                             std::size_t swordsAtLeast) {
    std::vector<const ScriptedPlayer*> players;
    const std::int64_t own = session.state<RoleRecord>().roleid;
    if (const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId)) {
        for (const ScriptedMember& member : gang->members) {
            const ScriptedPlayer* player = findScripted(member.row.charac_id);
            if (player && player->id != own && players.size() < most) players.push_back(player);
        }
    }
    const std::vector<const ScriptedPlayer*> swords = scriptedIn(WorldPart::HiredSword);
    // `swordsAtLeast` counts the whole camp. With one member and a minimum of 3, two swords join:
    // 0 and 1 for attackers, 3 and 4 for the defence.
    for (std::size_t at = 0; at < SWORDS_A_CAMP && players.size() < swordsAtLeast; ++at) {
        players.push_back(swords.at((attacks ? 0 : SWORDS_A_CAMP) + at));
    }
    return players;
}

}  // namespace ink::sandbox::fieldwar
