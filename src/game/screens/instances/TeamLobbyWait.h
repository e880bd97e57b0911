#pragma once

#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/toolkit/Requests.h"

namespace ink {

/// Sends a request about the player's team behind the busy indicator. Whatever the lobby next hears of teams ends the
/// wait, not only the answer to that request: a refusal is silent, and a member's coming or going, a dismissal, a kick
/// or a battle shows the player where the team stands.
template <typename Request>
void sendForTeam(const Request& request) {
    sendAndWait<Packet_S2C_CreateInstanceTeamResult, Packet_S2C_JoinInstanceTeamResult, Packet_S2C_TeamChangedNtf,
                Packet_S2C_TeamMemberChangedNtf, Packet_S2C_TeamDismissNtf, Packet_S2C_KickTeamMemberNtf,
                Packet_S2C_TeamBattleResult>(request);
}

}  // namespace ink
