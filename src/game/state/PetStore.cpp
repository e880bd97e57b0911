/*
 * Looks up the pet and suit records and sends the requests of pets and fishing. Except for
 * dressing, a request first enters its queue in `petRequests` with its asker, and its packet goes
 * out only if `begin` accepts it. The lookups return pointers into the stores, so a result should
 * not be kept across a change of the records.
 */
#include "game/state/PetStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/state/ItemStore.h"

namespace ink {

// Null in four cases: no answer yet, a refused query, a used id of 0, or an id that the pet map
// lacks.
PetInfo* usedPet() {
    if (!g_petInfo || g_petInfo->result != PetResult::Ok || g_petInfo->used_pet_id == 0) return nullptr;
    const auto pet = g_petInfo->pet_info.find(g_petInfo->used_pet_id);
    return pet == g_petInfo->pet_info.end() ? nullptr : &pet->second;
}

// The server's own figure, not the size of the pet map.
int petCount() {
    return g_petInfo ? g_petInfo->pet_count : 0;
}

const OwnedPetSuit* ownedPetSuit(int suitId) {
    const auto& suits = g_petSuitInfo.own_pet_suits;
    const auto owned = std::ranges::find(suits, suitId, &OwnedPetSuit::suit_id);
    return owned == suits.end() ? nullptr : &*owned;
}

std::string_view suitPurchaseTipKey(BuyPetSuitResult result) {
    switch (result) {
        case BuyPetSuitResult::Ok: return "pet.tip.openSuitSuccessed";
        case BuyPetSuitResult::NotOpen: return "pet.tip.notOpenSuitFun";
        case BuyPetSuitResult::AlreadyOwned: return "pet.tip.alreadyHaveSuit";
        case BuyPetSuitResult::NotEnoughGold: return "common.label.notEnoughGold";
        case BuyPetSuitResult::Limit: return "pet.tip.suitLimit";
        case BuyPetSuitResult::Unknown: return "common.label.unknowError";
    }
    // Reached only by a value outside the enum, such as a newer result code cast from a reply.
    return {};
}

bool feedPetFish(int fishModel, Asker asker) {
    const PetInfo* pet = usedPet();
    // `begin` comes last because it registers the request: an earlier check failing after it would
    // leave an entry waiting for a reply to a packet never sent. The fish are not deducted here.
    if (!pet || getCurrentItemCount(fishModel) <= 0 || !petRequests.feed.begin({fishModel, std::move(asker)}))
        return false;
    send(Packet_C2S_PetFeedFish{.pet_id = pet->pet_id, .type = fishModel, .count = 1});
    return true;
}

bool autoFeedPet(Asker asker) {
    const PetInfo* pet = usedPet();
    if (!pet || !petRequests.autoFeed.begin(std::move(asker))) return false;
    send(Packet_C2S_PetAutoFeedFish{pet->pet_id});
    return true;
}

bool buyBaits(const std::vector<BaitPurchase>& baits, Asker asker) {
    // The list is copied into the queue, not moved, since the packet below still needs it.
    if (baits.empty() || !petRequests.baitPurchase.begin({baits, std::move(asker)})) return false;
    send(Packet_c2s_FishBuyBait{.bait_type_count = static_cast<std::int16_t>(baits.size()), .baits = baits});
    return true;
}

bool startFishing(bool continuous, int baitType, Asker asker) {
    // The queue keeps `continuous` beside the asker, so the reply can be matched with the kind of
    // run requested.
    if (!petRequests.fishStart.begin({continuous, std::move(asker)})) return false;
    send(Packet_c2s_FishStart{.is_continue = continuous ? std::int8_t{1} : std::int8_t{0}, .bait_type = baitType});
    return true;
}

bool stopFishing(Asker asker) {
    if (!petRequests.fishStop.begin(std::move(asker))) return false;
    send(Packet_c2s_FishStop{});
    return true;
}

bool speedUpFishing(Asker asker) {
    if (!petRequests.speedUp.begin(std::move(asker))) return false;
    send(Packet_c2s_fish_speedUp{});
    return true;
}

bool buyPetSuit(int suitId, Asker asker) {
    // An owned suit is turned down before the queue is touched, so no purchase is left pending.
    if (ownedPetSuit(suitId) || !petRequests.suitPurchase.begin({suitId, std::move(asker)})) return false;
    send(Packet_C2S_BuyPetSuit{suitId});
    return true;
}

void dressPetSuit(int suitId) {
    if (suitId == 0) {
        send(Packet_c2s_ResetPetSuit{});
    } else {
        send(Packet_C2S_DressPetSuit{suitId});
    }
    // The store is written before the signal, so that listeners reading it find the new suit, or 0
    // once it is taken off.
    g_petSuitInfo.dressed_pet_suit = suitId;
    petChanged.emit({.kind = PetChange::Kind::SuitDressed, .id = suitId});
}

bool exchangeRareTreasure(int itemModel, Asker asker) {
    if (!petRequests.exchange.begin({itemModel, std::move(asker)})) return false;
    send(Packet_c2s_exchange_item{itemModel});
    return true;
}

}  // namespace ink
