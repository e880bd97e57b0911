#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

void echoLine(Session& session, const Packet_C2S_ChatMsg& said) {
    const RoleRecord& role = session.state<RoleRecord>();
    session.send(Packet_S2C_ChatMsg{{
        .channel_id = said.channel_id,
        .is_html = said.is_html,
        .sender_type = ChatSender::Player,
        .sender_name = said.channel_id == ChatChannel::Private ? said.receiveUser : role.rolename,
        .if_lvl = role.inner_force_lvl,
        .innerForceRound = role.inner_force_round,
        .message = said.message,
    }});
}

const Feature chat([](Sandbox& sandbox) { sandbox.on(echoLine); });

}  // namespace

}  // namespace ink::sandbox
