#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_util.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

void answerKeepLive(Session& session, const Packet_C2S_KeepLive&) {
    session.send(Packet_S2C_KeepLive{});
}

void answerCooldowns(Session& session, const Packet_C2S_GetAllCDTime&) {
    Packet_S2C_GetAllCDTimeResult reply;
    for (const auto& [id, cooldown] : session.state<Cooldowns>().byId) {
        reply.items.push_back({.id = id, .cd_sec = cooldown.left()});
    }
    session.send(reply);
}

void answerClearCooldown(Session& session, const Packet_C2S_ClearCDTime& request) {
    if (!session.state<RoleRecord>().payGold(request.gold)) {
        return session.send(Packet_S2C_ClearCDTimeResult{.result = ClearCDResult::Failed, .cd_id = request.cd_id});
    }
    session.state<Cooldowns>().byId.erase(request.cd_id);
    session.send(Packet_S2C_ClearCDTimeResult{.cd_id = request.cd_id, .gold = static_cast<std::int32_t>(request.gold)});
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
