#include "game/state/DiggingStore.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_dig.h"
#include "game/state/ItemStore.h"

namespace ink {

bool generateCrystal() {
    if (diggingState.crystal || !diggingState.generate.begin({})) return false;
    send(Packet_C2S_DigGenerate{});
    return true;
}

bool identifyCrystalWithGold() {
    if (!diggingState.crystal || !diggingState.goldGrowth.begin(*diggingState.crystal)) return false;
    send(Packet_C2S_DigNormalGrow{});
    return true;
}

bool identifyCrystalWithItem(int identifyType, int itemModel) {
    const std::optional<std::int64_t> stack = getCurrentItemId(itemModel);
    if (!stack || !diggingState.crystal) return false;
    if (!diggingState.itemGrowth.begin({*diggingState.crystal, *stack, identifyType})) return false;
    send(Packet_C2S_DigItemGrow{*stack});
    return true;
}

bool pickUpCrystal() {
    if (!diggingState.crystal || !diggingState.pickup.begin(*diggingState.crystal)) return false;
    send(Packet_C2S_DigReceive{});
    return true;
}

}  // namespace ink
