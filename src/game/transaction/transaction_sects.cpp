#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_sects.h"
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
    // Answers come in the order of their queries: those of a closed screen come before those of an open one.
    if (g_sectsFirstPass.forgotten > 0) {
        --g_sectsFirstPass.forgotten;
        return;
    }
    if (g_sectsFirstPass.waiting == 0) return;
    --g_sectsFirstPass.waiting;
    g_sectsFirstPass.info = reply.info;
    sectsFirstPassChanged.emit();
}

void transaction_SectsFirstpassNtf(const Packet_S2C_Sects_Firstpass_Ntf& notice) {
    const std::optional<Markup> line = sectFirstPassLine(notice);
    if (!line) return;
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = notice.info.if_lvl,
                .innerForceRound = notice.info.inner_force_round,
                .message = line->str()});
}

const Handlers handlers{transaction_SectsQuery, transaction_SectsQueryFirstpass, transaction_SectsFirstpassNtf};

// Nothing asks for a guardian's guide, so its answer has no handler and goes unread; both stand in the list of
// messages all the same, so that their layouts are checked with the others.
[[maybe_unused]] const MessageKind& guideRequest = kindOf<Packet_C2S_Sects_Get_Npc_Guide>();
[[maybe_unused]] const MessageKind& guideAnswer = kindOf<Packet_S2C_Sects_Get_Npc_Guide>();

}  // namespace
}  // namespace ink
