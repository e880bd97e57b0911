#include <optional>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GoldEggStore.h"
#include "game/tables/xml_items.h"

namespace ink {
namespace {

/// Items above this quality are told in the player's own chat.
constexpr int ANNOUNCED_QUALITY = 2;

void transaction_GoldEgg_Infos(const Packet_s2c_GoldEgg_Infos& reply) {
    goldEggs.info = reply.info;
    // Only an answer to the player's question opens the eggs: one that nobody asked for, or the second answer to a
    // question asked again after a time-out, would open a second screen over the first.
    if (goldEggs.query.take()) goldEggsShown.emit();
}

void transaction_GoldEgg_Start(const Packet_s2c_GoldEgg_Start& reply) {
    // A break sent again after the first one's time-out is answered twice: each answer is shown and told. One that
    // answers no break shows nothing.
    const std::optional<EggBreak> asked = goldEggs.breaking.take();
    if (!asked) return;
    goldEggBroken.emit(reply, asked->asker);
    for (const RewardEquipItem& item : reply.gains.items) {
        if (item.quality <= ANNOUNCED_QUALITY) continue;
        const ItemConfig* config = g_items.find(item.id);
        const std::string caption = fmt::format("{}*{}", config ? config->itemName : "", item.num);
        // Markup of its own: the words keep the chat's usual colour rather than the system channel's, and only the
        // item takes its quality's. The words begin the line.
        chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM,
                    .is_html = true,
                    .sender_type = ChatSender::Nobody,
                    .message = joinMarkup({Markup::trusted(capitalized(commonText("roulette.label.get"))),
                                           ChatItemLink({.modelId = item.id, .quality = item.quality}, caption)})
                                   .str()});
    }
}

const Handlers handlers{transaction_GoldEgg_Infos, transaction_GoldEgg_Start};

}  // namespace
}  // namespace ink
