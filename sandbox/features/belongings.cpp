/*
 * Answers the request for all heroes with the heroes held in the session's roster state.
 */
#include "sandbox/Belongings.h"

#include "game/protocol/protocol_s2c_hero.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

void answerRoster(Session& session, const Packet_C2S_GetAllHero&) {
    session.send(Packet_S2C_GetAllHeroResult{session.state<Roster>().heroes});
}

// The handler has internal linkage, so it is reachable only through this object.
const Feature belongings([](Sandbox& sandbox) { sandbox.on(answerRoster); });

}  // namespace

}  // namespace ink::sandbox
