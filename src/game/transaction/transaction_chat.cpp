#include "game/formulas/FileNames.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/state/ChatBus.h"

namespace ink {
namespace {

void transaction_ChatMsg(const Packet_S2C_ChatMsg& reply) {
    ChatMessage line = reply.line;
    if (g_filterChannelList.contains(line.channel_id)) return;
    // What a player typed must forge no link and no colour.
    if (line.hasSender() && !line.is_html) line.message = Markup(line.message).str();
    // A mark names a picture in the interface folder: one that would reach outside it is shown as no mark.
    if (line.mark && !isPlainFileName(*line.mark)) line.mark.reset();
    chatMsgNTF(std::move(line));
}

void transaction_ChatMsgData(const Packet_S2C_ChatMsgData& wrapped) {
    const auto handler = chatBroadcastHandlers.find(wrapped.innerType);
    if (handler == chatBroadcastHandlers.end()) return;
    handler->second(ProtocolPacket(wrapped.MESSAGE, {wrapped.body.begin(), wrapped.body.end()}), wrapped.channel);
}

void transaction_ChatTitleNtf(const Packet_S2C_ChatTitleNtf& notice) {
    g_chatTitle = notice.titles;
}

// Reports and items travel as links inside chat lines; these two older notices are read and let go.
void transaction_ChatFightReport(const Packet_S2C_ChatFightReport&) {}
void transaction_Update_S2C_Show_Equip(const Update_S2C_Show_Equip&) {}

const Handlers handlers{transaction_ChatMsg, transaction_ChatMsgData, transaction_ChatTitleNtf,
                        transaction_ChatFightReport, transaction_Update_S2C_Show_Equip};

}  // namespace

}  // namespace ink
