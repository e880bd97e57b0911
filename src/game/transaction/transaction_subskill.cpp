#include <algorithm>
#include <cstdint>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

bool isDone(SubSkillResult result) {
    return result == SubSkillResult::Done;
}

int countOf(std::uint32_t count) {
    return saturatingAdd(0, count);
}

void transaction_SubSkillScrollInfo(const Packet_s2c_SubSkillScrollInfo& reply) {
    g_scrollInfo.clear();
    for (const PacketScrollInfo& scroll : reply.scrolls)
        g_scrollInfo.push_back({scroll.modelID, countOf(scroll.count)});
    scrollsChanged.emit();
}

void transaction_SubSkillScrollScoreInfo(const Packet_s2c_SubSkillScrollScoreInfo& reply) {
    g_scrollScore = reply.score;
    scrollsChanged.emit();
}

void transaction_SubSkillQuery(const Packet_s2c_SubSkillQuery& reply) {
    if (!isDone(reply.result)) return;
    SubSkillSlots& slots = subSkillInfo.emplace_back(SubSkillSlots{reply.heroID, reply.skillID, {}});
    slots.sub_info.reserve(reply.infos.size());
    for (const PacketSubSkillSlot& info : reply.infos) slots.sub_info.push_back({info.index, info.modelID});
    scrollsChanged.emit();
}

void transaction_SubSkillScrollEquip(const Packet_s2c_SubSkillScrollEquip& reply) {
    bookScrollEquip(isDone(reply.result));
}

void transaction_SubSkillScrollUnequip(const Packet_s2c_SubSkillScrollUnequip& reply) {
    bookScrollUnequip(isDone(reply.result));
}

void transaction_SubSkillScrollExchange(const Packet_s2c_SubSkillScrollExchange& reply) {
    const ScrollTrade* sent = scrollRequests.exchange.peek();
    const bool isPurchase = sent && !sent->isUpgradeStep;
    // A purchase is booked whenever its answer comes, but its tip belongs to the popup that bought it: it is told
    // while the player still waits there under the busy indicator, and neither over that popup once the wait gave up
    // nor after it closed.
    const bool told = isPurchase && scrollRequests.exchange.isWaiting();
    bookScrollExchange(isDone(reply.result));
    if (isDone(reply.result) && isPurchase && told) showTip("recurite.exchange.success");
}

void transaction_SubSkillScrollSell(const Packet_s2c_SubSkillScrollSell& reply) {
    const std::optional<ScrollTrade> pending =
        scrollRequests.sales.empty() ? std::nullopt : std::optional(scrollRequests.sales.front());
    bookScrollSale(isDone(reply.result), reply.score);
    // The sale is booked whenever its answer comes, and told on the stones' screen that sold it while that is open:
    // once the player has closed it, the tip would float over whatever he went on to.
    if (!isDone(reply.result) || !pending || pending->isUpgradeStep || !isStillOpen(pending->asker)) return;
    const ReelStone* stone = g_reel->items.find(pending->modelId);
    showTipText(commonText("skill.scroll.sellSuccessTip",
                           formatWhole(static_cast<double>(pending->count) * (stone ? stone->exchange : 0))),
                STONE_TIP_COLOR);
}

void transaction_SubSkillScrollLevelup(const Packet_s2c_SubSkillScrollLevelup& reply) {
    bookScrollMerge(isDone(reply.result));
}

void transaction_SubSkillLevelup(const Packet_s2c_SubSkillLevelup&) {
    // Nothing asks for it.
}

void transaction_SubSkillScrollReplace(const Packet_s2c_SubSkillScrollReplace& reply) {
    bookScrollReplace(isDone(reply.result));
    scrollsChanged.emit();
}

const Handlers handlers{transaction_SubSkillScrollInfo,    transaction_SubSkillScrollScoreInfo,
                        transaction_SubSkillQuery,         transaction_SubSkillScrollEquip,
                        transaction_SubSkillScrollUnequip, transaction_SubSkillScrollExchange,
                        transaction_SubSkillScrollSell,    transaction_SubSkillScrollLevelup,
                        transaction_SubSkillLevelup,       transaction_SubSkillScrollReplace};

}  // namespace
}  // namespace ink
