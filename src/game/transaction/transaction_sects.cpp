#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/state/ChatBus.h"
#include "game/state/SectStore.h"

namespace ink {
namespace {

// The progress list follows the server whole; the floor scene plays the report it waits for once the list after its
// fight has arrived.
void transaction_SectsQuery(const Packet_S2C_Sects_Query& reply) {
    g_sectsInfo = reply.infos;
    sectsProgressChanged.emit();
}

void transaction_SectsQueryFirstpass(const Packet_S2C_Sects_Query_Firstpass& reply) {
    if (g_sectsFirstPass.waiting == 0) return;
    --g_sectsFirstPass.waiting;
    g_sectsFirstPass.info = reply.info;
    sectsFirstPassChanged.emit();
}

void transaction_SectsFirstpassNtf(const Packet_S2C_Sects_Firstpass_Ntf& notice) {
    const std::optional<Markup> line = sectFirstPassLine(notice);
    if (!line) return;
    chatMsgNTF({.channel_id = ChatChannel::Broadcast,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = notice.info.if_lvl,
                .innerForceRound = notice.info.inner_force_round,
                .message = line->str()});
}

const Handlers handlers{transaction_SectsQuery, transaction_SectsQueryFirstpass, transaction_SectsFirstpassNtf};

}  // namespace
}  // namespace ink
