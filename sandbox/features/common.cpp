#include <cmath>

#include "game/formulas/estateHall.h"
#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/EstateHall.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

void answerKeepLive(Session& session, const Packet_C2S_KeepLive&) {
    session.send(Packet_S2C_KeepLive{});
}

void answerCooldowns(Session& session, const Packet_C2S_GetAllCDTime&) {
    Packet_S2C_GetAllCDTimeResult reply;
    for (const auto& [id, cooldown] : session.state<Cooldowns>().byId) {
        const std::int8_t state = id == CD_ESTATE_HALL ? drawCooldownState(cooldown) : 0;
        reply.items.push_back({.id = id, .state = state, .cd_sec = cooldown.left()});
    }
    session.send(reply);
}

/// The gold table's prices of the estate's cooldowns: a unit of the draw's, and one of the wing's practice.
constexpr int DRAW_COOLDOWN_UNIT_PRICE = 347;
constexpr int WING_CLEAR_UNIT_PRICE = 381;

/// The estate's cooldowns are priced by the server, whatever the request offers; the others at the offered price.
double clearingPrice(Session& session, const Packet_C2S_ClearCDTime& request) {
    const auto found = session.state<Cooldowns>().byId.find(request.cd_id);
    const int left = found == session.state<Cooldowns>().byId.end() ? 0 : found->second.left();
    switch (request.cd_id) {
        case CD_ESTATE_HALL: return calcEstateRewardCDTimeToGold(left, 1) * g_goldconfig.at(DRAW_COOLDOWN_UNIT_PRICE);
        case CD_ESTATE_WING:
            return std::ceil(calcEstateWingPracCDTimeToGold(left) * g_goldconfig.at(WING_CLEAR_UNIT_PRICE));
        default: return request.gold;
    }
}

bool isRunning(Session& session, int id) {
    const auto& cooldowns = session.state<Cooldowns>().byId;
    const auto found = cooldowns.find(id);
    return found != cooldowns.end() && found->second.isRunning();
}

/// A cooldown that has run out by the time the request comes, or never ran, is not cleared, and costs nothing.
void answerClearCooldown(Session& session, const Packet_C2S_ClearCDTime& request) {
    const double price = clearingPrice(session, request);
    if (!isRunning(session, request.cd_id) || !session.state<RoleRecord>().payGold(price)) {
        return session.send(Packet_S2C_ClearCDTimeResult{.result = ClearCDResult::Failed, .cd_id = request.cd_id});
    }
    session.state<Cooldowns>().byId.erase(request.cd_id);
    session.send(Packet_S2C_ClearCDTimeResult{.cd_id = request.cd_id, .gold = floorToInt(price)});
}

void answerServerTime(Session& session, const Packet_C2S_GetServerTime&) {
    session.send(Packet_S2C_ServerTimeResult{static_cast<std::uint32_t>(Clock::seconds())});
}

void answerRoleStatus(Session& session, const Packet_C2S_RoleStatusNtf&) {
    const RoleRecord& role = session.state<RoleRecord>();
    session.send(Packet_S2C_RoleStatusNtf{role.money, floorToInt(role.golds)});
}

const Feature common([](Sandbox& sandbox) {
    sandbox.on(answerKeepLive);
    sandbox.on(answerCooldowns);
    sandbox.on(answerClearCooldown);
    sandbox.on(answerServerTime);
    sandbox.on(answerRoleStatus);
});

}  // namespace

}  // namespace ink::sandbox
