/*
 * Looks up the player's titles and sends the requests to wear one or take it off. A packet goes
 * out only when `begin` accepts the request; wear and take-off have separate queues, so neither
 * blocks the other.
 */
#include "game/state/TitleStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"

namespace ink {

const RoleTitle* getTitleinfo(int type_id, int title_id) {
    const auto found = std::ranges::find_if(
        g_titleInfo, [&](const RoleTitle& title) { return title.type_id == type_id && title.title_id == title_id; });
    return found == g_titleInfo.end() ? nullptr : &*found;
}

bool wearTitle(TitleChoice title, std::optional<Asker> asker) {
    if (!titleRequests.wear.begin({title, std::move(asker)}, TITLE_TIMEOUT)) return false;
    send(Packet_c2s_Title_Wearon{title});
    return true;
}

bool takeOffTitle(TitleChoice title, std::optional<Asker> asker) {
    if (!titleRequests.takeoff.begin({title, std::move(asker)}, TITLE_TIMEOUT)) return false;
    send(Packet_c2s_Title_Takeoff{title});
    return true;
}

}  // namespace ink
