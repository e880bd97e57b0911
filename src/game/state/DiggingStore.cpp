/*
 * Sends the digging requests and notes each one in diggingState, so that its reply can be matched
 * to the screen, and where one is involved the crystal, it was sent for. Apart from the field
 * query, a request goes out only if its queue accepts it.
 */
#include "game/state/DiggingStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_dig.h"
#include "game/state/ItemStore.h"

namespace ink {

void askDiggingField(Asker asker) {
    diggingState.query.queue(std::move(asker));
    send(Packet_C2S_DigQuery{});
}

bool generateCrystal(Asker asker) {
    // The crystal is tested first, so that a call refused for it leaves nothing waiting in the
    // queue.
    if (diggingState.crystal || !diggingState.generate.begin(std::move(asker))) return false;
    send(Packet_C2S_DigGenerate{});
    return true;
}

bool identifyCrystalWithGold(Asker asker) {
    if (!diggingState.crystal || !diggingState.goldGrowth.begin({*diggingState.crystal, std::move(asker)}))
        return false;
    send(Packet_C2S_DigNormalGrow{});
    return true;
}

bool identifyCrystalWithItem(int identifyType, int itemModel, Asker asker) {
    const std::optional<std::int64_t> stack = getCurrentItemId(itemModel);
    if (!stack || !diggingState.crystal) return false;
    if (!diggingState.itemGrowth.begin({*diggingState.crystal, identifyType, std::move(asker)})) return false;
    // The message names the stack, not the item model; the identify type stays in the queue for
    // the reply.
    send(Packet_C2S_DigItemGrow{*stack});
    return true;
}

bool pickUpCrystal(Asker asker) {
    if (!diggingState.crystal || !diggingState.pickup.begin({*diggingState.crystal, std::move(asker)})) return false;
    send(Packet_C2S_DigReceive{});
    return true;
}

}  // namespace ink
