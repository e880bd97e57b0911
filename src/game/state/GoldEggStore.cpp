/*
 * Sends the gold egg event's query and its breaks; each request is first entered in `goldEggs`,
 * and nothing is sent when that fails.
 */
#include "game/state/GoldEggStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

void queryGoldEggs() {
    if (!goldEggs.query.begin({})) return;
    send(Packet_c2s_GoldEgg_QueryInfos{});
}

bool breakGoldEgg(GoldEggCost cost, int egg, Asker asker) {
    if (!goldEggs.breaking.begin({egg, asker})) return false;
    send(Packet_c2s_GoldEgg_Start{.cost_type = cost, .egg_index = static_cast<std::int16_t>(egg)});
    return true;
}

}  // namespace ink
