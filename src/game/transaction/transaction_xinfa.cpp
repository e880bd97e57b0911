#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Each reply is booked by the request that the store keeps, whether or not the heart-method screen is open.

using enum HeartMethodChange::Kind;

void addXiuwei(std::int64_t change) {
    g_leadHero.xiuwei = saturatingAdd(g_leadHero.xiuwei, change);
    updateTotalXiuwei();
}

/// The screen that asked, while the player still waits for its answer; none once the wait gave up, so that a late
/// answer is drawn but told nowhere.
std::vector<Asker> askersIfWaited(bool waitedFor, const Asker& asker) {
    if (!waitedFor) return {};
    return {asker};
}

void transaction_XinFa_Info(const Packet_s2c_XinFa_Info& reply) {
    ownedHeartMethods = reply.methods;
    heartMethodsChanged.emit({.kind = Listed});
}

void transaction_XinFa_Equip(const Packet_s2c_XinFa_Equip& reply) {
    const auto sent = heartMethodRequests.equip.take();
    if (!sent || reply.result != HeartMethodResult::Done || !findHeartMethod(sent->xinfa_id)) return;
    // The reply's hero is not the one to trust: the method goes on the hero that the request named.
    wearHeartMethod(sent->xinfa_id, sent->hero_id);
    heartMethodsChanged.emit({.kind = Equipped, .xinfa_id = sent->xinfa_id});
}

void transaction_XinFa_Unequip(const Packet_s2c_XinFa_Unequip& reply) {
    const auto sent = heartMethodRequests.unequip.take();
    if (!sent || reply.result != HeartMethodResult::Done) return;
    OwnedHeartMethod* method = findHeartMethod(*sent);
    if (!method) return;
    method->hero_id = 0;
    heartMethodsChanged.emit({.kind = Unequipped, .xinfa_id = *sent});
}

// A practise holds the player in no wait: however long its answer takes, its effects play on the screen that asked.
void transaction_XinFa_Update(const Packet_s2c_XinFa_Update& reply) {
    const auto sent = heartMethodRequests.practise.take();
    if (!sent || reply.result != HeartMethodResult::Done) return;
    OwnedHeartMethod* method = findHeartMethod(sent->xinfa_id);
    if (!method) return;
    const int from = method->lvl;
    method->lvl = reply.lvl;
    addXiuwei(-std::int64_t{practiseCost(sent->xinfa_id, from, reply.lvl)});
    heartMethodsChanged.emit(
        {.kind = Practised, .xinfa_id = sent->xinfa_id, .from = from, .to = reply.lvl, .askers = {sent->asker}});
}

void transaction_XinFa_Remove(const Packet_s2c_XinFa_Remove& reply) {
    const bool waitedFor = heartMethodRequests.removal.isWaiting();
    const auto sent = heartMethodRequests.removal.take();
    if (!sent || reply.result != HeartMethodResult::Done) return;
    OwnedHeartMethod* method = findHeartMethod(sent->xinfa_id);
    if (!method) return;
    method->lvl = 1;
    addXiuwei(reply.ret_value);
    heartMethodsChanged.emit({.kind = Removed,
                              .xinfa_id = sent->xinfa_id,
                              .xiuwei = reply.ret_value,
                              .askers = askersIfWaited(waitedFor, sent->asker)});
}

void transaction_XinFa_Upgrade(const Packet_s2c_XinFa_Upgrade& reply) {
    if (reply.result != HeartMethodResult::Done) return;
    // The answer names the method: an advance answered after the time-out, with another asked since, is still its own.
    const auto isThisOne = [&](const HeartMethodAdvancing& asked) { return asked.xinfa_id == reply.xinfa_id; };
    const bool waitedFor = heartMethodRequests.advance.isWaiting();
    std::vector<Asker> askers;
    while (auto asked = heartMethodRequests.advance.takeFirst(isThisOne)) askers.push_back(asked->asker);
    if (askers.empty()) return;
    // Once the player gave up waiting, the popup that asked is no longer his asker: it stays, and nothing tells over
    // it. Closed since, it leaves the points to be told by the heart-method screen beneath, as a prompt answer's are.
    const bool told = waitedFor || std::ranges::none_of(askers, [](const Asker& asker) { return asker.open<Owner>(); });
    if (!waitedFor) askers.clear();
    std::erase_if(ownedHeartMethods, [&](const OwnedHeartMethod& method) { return method.id == reply.xinfa_id; });
    // A method is owned once.
    if (!findHeartMethod(reply.new_xinfa_id)) ownedHeartMethods.push_back({.id = reply.new_xinfa_id, .lvl = 1});
    addXiuwei(reply.xiuwei);
    heartMethodsChanged.emit({.kind = Advanced,
                              .xinfa_id = reply.xinfa_id,
                              .to = reply.new_xinfa_id,
                              .xiuwei = reply.xiuwei,
                              .askers = std::move(askers),
                              .told = told});
}

/// No request of the game asks for a conversion, so its answer changes nothing.
void transaction_XinFa_Convert(const Packet_s2c_XinFa_Convert&) {}

const Handlers handlers{transaction_XinFa_Info,   transaction_XinFa_Equip,  transaction_XinFa_Unequip,
                        transaction_XinFa_Update, transaction_XinFa_Remove, transaction_XinFa_Upgrade,
                        transaction_XinFa_Convert};

}  // namespace
}  // namespace ink
