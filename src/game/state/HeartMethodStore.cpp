/*
 * Looks up and assigns the owned heart methods, prices their practise and sends their requests.
 * Who wears what is kept only in each method's `hero_id`, where 0 means nobody. The senders change
 * no owned method: they queue what was asked, then send it, and return false if the queue refuses.
 */
#include "game/state/HeartMethodStore.h"

#include "game/formulas/heartMethods.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_xinfa.h"

namespace ink {

// The pointer leads into the vector, so it must not be kept once the list grows or is replaced.
OwnedHeartMethod* findHeartMethod(int methodId) {
    const auto found = std::ranges::find(ownedHeartMethods, methodId, &OwnedHeartMethod::id);
    return found == ownedHeartMethods.end() ? nullptr : &*found;
}

void wearHeartMethod(int methodId, int heroId) {
    OwnedHeartMethod* method = findHeartMethod(methodId);
    if (!method) return;
    // Frees the hero's old method before the new one is assigned; the other way round, this would
    // clear the new one too. If hero 7 wears method 1 and takes method 2, method 1 goes to 0 and
    // method 2 to 7.
    heroLeave(heroId);
    method->hero_id = heroId;
}

bool isAdvanceAsked(int methodId) {
    return heartMethodRequests.advance.findFirst(
               [methodId](const HeartMethodAdvancing& asked) { return asked.xinfa_id == methodId; }) != nullptr;
}

int practiseCost(int methodId, int fromLevel, int toLevel) {
    const HeartMethodConfig* method = g_xinfa->find(methodId);
    return method ? heartMethodCost(*method, fromLevel, toLevel) : 0;
}

bool equipHeartMethod(int methodId, int heroId) {
    if (!heartMethodRequests.equip.begin({methodId, heroId})) return false;
    send(Packet_c2s_XinFa_Equip{.xinfa_id = methodId, .hero_id = heroId});
    return true;
}

bool unequipHeartMethod(int methodId) {
    if (!heartMethodRequests.unequip.begin(methodId)) return false;
    send(Packet_c2s_XinFa_Unequip{.xinfa_id = methodId});
    return true;
}

bool practiseHeartMethod(int methodId, int levels, Asker asker) {
    if (!heartMethodRequests.practise.begin({methodId, std::move(asker)})) return false;
    // `levels` is narrowed to eight bits, so only counts up to 127 arrive as given.
    send(Packet_c2s_XinFa_Update{.xinfa_id = methodId, .updateTimes = static_cast<std::int8_t>(levels)});
    return true;
}

bool removeHeartMethod(int methodId, Asker asker) {
    if (!heartMethodRequests.removal.begin({methodId, std::move(asker)})) return false;
    send(Packet_c2s_XinFa_Remove{.xinfa_id = methodId});
    return true;
}

bool advanceHeartMethod(int methodId, Asker asker) {
    if (!heartMethodRequests.advance.begin({methodId, std::move(asker)})) return false;
    send(Packet_c2s_XinFa_Upgrade{.xinfa_id = methodId});
    return true;
}

}  // namespace ink
