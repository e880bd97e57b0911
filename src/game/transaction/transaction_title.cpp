#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_title.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// A reply names no title, so it goes to the one that its request named, also after the busy indicator has given up.

constexpr int LAST_VIP_WITHOUT_MORE_TITLES = 9;

void setState(const TitleChoice& title, TitleWear state) {
    for (RoleTitle& held : g_titleInfo) {
        if (held.type_id == title.type_id && held.title_id == title.title_id) held.state = state;
    }
    titlesChanged.emit();
}

void transaction_TitleWearon(const Packet_s2c_Title_Wearon& reply) {
    const bool waitedFor = titleRequests.wear.isWaiting();
    const auto sent = titleRequests.wear.take();
    if (!sent) return;
    if (reply.result == TitleResult::AtLimit) {
        // While the player waits, the refusal is told on the tab that asked; once the wait gave up, only where that tab
        // has closed, not over the tab he stayed on.
        const bool told = !sent->asker ? waitedFor : waitedFor == isStillOpen(*sent->asker);
        if (!told) return;
        return showTip(g_leadHero.vip_level > LAST_VIP_WITHOUT_MORE_TITLES ? "TITLE_MAX_USE_COUNT_TIP"
                                                                           : "INNERFORCE_ERROR_5");
    }
    if (reply.result == TitleResult::Done) setState(sent->title, TitleWear::Worn);
}

void transaction_TitleTakeoff(const Packet_s2c_Title_Takeoff& reply) {
    const auto sent = titleRequests.takeoff.take();
    if (sent && reply.result == TitleResult::Done) setState(sent->title, TitleWear::Owned);
}

const Handlers handlers{transaction_TitleWearon, transaction_TitleTakeoff};

}  // namespace
}  // namespace ink
