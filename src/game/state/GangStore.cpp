/*
 * Loads the gang state from the server and sends the requests of the gang window.
 * `reloadGangState` empties everything and asks anew; once the whole list has arrived,
 * `requestNextGangPage` fetches the gangs' further data page by page. The other functions queue
 * what they send, so that the answer can be booked from it.
 */
#include "game/state/GangStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"

namespace ink {

// The pointer leads into the list and is lost at the next reload.
GangRecord* findListedGang(int gangId) {
    auto& gangs = g_kGangInfo.kGangInfos;
    const auto found = std::ranges::find(gangs, gangId, &GangRecord::iGangId);
    return found == gangs.end() ? nullptr : &*found;
}

void reloadGangState(GangTab reopenOn) {
    // Every field but the tab goes back to its default, so `ownGang()` gives null until the new
    // details are booked.
    g_kGangInfo = GangViewState{.bShowLayer = reopenOn};
    // A page asked for the old list must fill nothing of the new one.
    gangRequests.page = {};
    send(Packet_c2s_GangQueryRejoinCD{});
    // Id 0 means no gang: then only the cooldown and the list are asked for.
    if (const int gangId = g_leadHero.iGangId; gangId != 0) {
        send(Packet_C2S_GangInfo{gangId});
        send(Packet_c2s_GetSkillInfos{});
        send(Packet_C2S_GangGetBoardcast{gangId});
    }
    send(Packet_c2s_GetGangListAll{});
}

// Pages count from 0. With a page size of 10, say, and 23 gangs, page 2 starts at 20 and holds 3;
// page 3 would hold -7, so nothing is sent.
bool requestNextGangPage() {
    const auto& gangs = g_kGangInfo.kGangInfos;
    const int page = g_kGangInfo.iShowedMaxPage;
    const int first = page * ONE_PAGE_GANG_COUNT;
    const int count = std::min<int>(ONE_PAGE_GANG_COUNT, static_cast<int>(gangs.size()) - first);
    if (!g_kGangInfo.bAllComplete || count <= 0) return false;

    GangPageAsked asked{.page = page};
    for (int at = first; at < first + count; ++at) asked.ids.push_back(gangs[at].iGangId);
    // Built before `asked` is moved into the pending request, which leaves its ids unusable here.
    Packet_C2S_GangPageList request{asked.ids};
    if (!gangRequests.page.begin(std::move(asked))) return false;
    send(request);
    return true;
}

// Only the name, the flag and the asking screen are kept for the answer; the icon and the skill go
// out with the packet alone.
bool createGang(const std::string& name, int icon, const std::string& flag, int skillId, std::optional<Asker> askedBy) {
    if (!gangRequests.create.begin({name, flag, std::move(askedBy)})) return false;
    send(Packet_C2S_CreateGang{.sName = name, .iGangIcon = icon, .sFlag = flag, .iSkillType = skillId});
    return true;
}

bool applyToGang(int gangId, std::optional<Asker> askedBy) {
    if (!gangRequests.apply.begin({gangId, std::move(askedBy)})) return false;
    send(Packet_C2S_GangApply{gangId});
    return true;
}

bool alterGangDeclaration(const std::string& text) {
    if (!gangRequests.declaration.begin(text)) return false;
    send(Packet_C2S_GangAlterDeclear{text});
    return true;
}

bool alterGangBoard(const std::string& text) {
    if (!gangRequests.board.begin(text)) return false;
    send(Packet_C2S_GangAlterBoardcast{text});
    return true;
}

bool resetGangSkills() {
    if (!gangRequests.skillReset.begin(true)) return false;
    send(Packet_c2s_GangResetSkill{});
    return true;
}

}  // namespace ink
