#include "game/formulas/pets.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Every purchase, feeding and catch is booked here, whether or not its screen is still open: the currencies, the baits
// and fish held, the pet's levels and the owned suits. The screens only show what changed.

using Kind = PetChange::Kind;

template <typename Result>
int code(Result result) {
    return static_cast<int>(result);
}

void addGains(PetInfo& pet, const PetGains& gains) {
    const CombatPetConfig* config = g_combatPet->petList.find(pet.pet_id);
    if (!config) return;
    const auto replay = [](std::int16_t& level, std::int32_t& exp, int gain, const List<int>& needs) {
        const LevelAndExp after = replayExperience({level, exp}, gain, needs);
        level = static_cast<std::int16_t>(after.level);
        exp = after.exp;
    };
    if (gains.pet_exp > 0) replay(pet.pet_lvl, pet.pet_exp, gains.pet_exp, config->lvl_exp);
    if (gains.skill_exp > 0) replay(pet.skill_lvl, pet.skill_exp, gains.skill_exp, config->skill_lvl);
    // The halo is replayed even without a gain, so that its top level is told again.
    replay(pet.halo_lvl, pet.halo_exp, gains.halo_exp, config->assist_lvl);
}

/// The pet before the gains, or nothing when there were none or the pet is not the one in use.
std::optional<PetInfo> fed(int petId, const PetGains& gains) {
    PetInfo* pet = usedPet();
    if (!pet || pet->pet_id != petId || gains.none()) return std::nullopt;
    const PetInfo before = *pet;
    addGains(*pet, gains);
    return before;
}

/// The screen that asked, while the player still waits for its answer: one that comes once the wait gave up is booked
/// and moves the run shown (or the baits held), but is told on no screen, not even the one he stayed on.
Asker toldTo(bool waitedFor, const Asker& asker) {
    return waitedFor ? asker : Asker{};
}

void transaction_FishBuyBait(const Packet_s2c_FishBuyBait& reply) {
    // An answer to no purchase takes nothing.
    const bool waitedFor = petRequests.baitPurchase.isWaiting();
    const auto purchase = petRequests.baitPurchase.take();
    if (!purchase) return;
    // The server has taken the costs whether or not the fishing screen is still open: the purse follows it at once,
    // also for an answer that comes once the player has left that screen.
    if (reply.result == FishResult::Ok) {
        spendMoney(reply.money_cost);
        spendGold(reply.gold_cost);
    }
    petChanged.emit({.kind = Kind::BaitBought,
                     .result = code(reply.result),
                     .money = static_cast<double>(reply.money_cost),
                     .gold = static_cast<double>(reply.gold_cost),
                     .asker = toldTo(waitedFor, purchase->asker)});
}

void transaction_FishStart(const Packet_s2c_FishStart& reply) {
    // An answer to no start begins no run here.
    const bool waitedFor = petRequests.fishStart.isWaiting();
    const auto sent = petRequests.fishStart.take();
    if (!sent) return;
    if (reply.result == FishResult::Ok) g_isContinueFishing = sent->what;
    petChanged.emit(
        {.kind = Kind::FishingStarted, .result = code(reply.result), .asker = toldTo(waitedFor, sent->asker)});
}

void transaction_FishEnd(const Packet_s2c_FishEnd& reply) {
    const bool caught = reply.result == FishResult::Ok;
    if (caught) {
        setCurrentItemCountByModelId(reply.bait_type, -1);
        Activeness::finishTask(Deed::Fishing);
    }
    g_isContinueFishing = caught && reply.iscontinue == 1;
    petChanged.emit({.kind = Kind::FishCaught,
                     .result = code(reply.result),
                     .id = reply.fish_id,
                     .bait = reply.bait_type,
                     .goesOn = g_isContinueFishing});
}

void transaction_FishStop(const Packet_s2c_FishStop& reply) {
    const bool waitedFor = petRequests.fishStop.isWaiting();
    const std::optional<Asker> asker = petRequests.fishStop.take();
    if (!asker) return;
    if (reply.result == FishResult::Ok || reply.result == FishResult::Over) g_isContinueFishing = false;
    petChanged.emit({.kind = Kind::FishingStopped, .result = code(reply.result), .asker = toldTo(waitedFor, *asker)});
}

void transaction_FishSpeedResult(const Packet_s2c_Fishing_SpeedUp_Result& reply) {
    // An answer to no speed-up spends neither the baits nor the gold.
    const bool waitedFor = petRequests.speedUp.isWaiting();
    const std::optional<Asker> asker = petRequests.speedUp.take();
    if (!asker) return;
    if (reply.result == FishResult::Ok) {
        // The whole run is made at once: every bait held goes, and each counts as a catch.
        for (const BaitConfig& bait : *g_bait) {
            const int held = getCurrentItemCount(bait.type);
            if (held <= 0) continue;
            setCurrentItemCountByModelId(bait.type, -held);
            for (int catchMade = 0; catchMade < held; ++catchMade) Activeness::finishTask(Deed::Fishing);
        }
        spendGold(reply.gold);
        g_isContinueFishing = false;
    }
    petChanged.emit({.kind = Kind::SpedUp,
                     .result = code(reply.result),
                     .gold = static_cast<double>(reply.gold),
                     .asker = toldTo(waitedFor, *asker)});
}

// The stocks are read and let go.
void transaction_BaitInfo(const Packet_s2c_BaitInfo&) {}
void transaction_FishInfo(const Packet_s2c_FishInfo&) {}

void transaction_PetQueryInfoResult(const Packet_S2C_PetQueryInfoResult& reply) {
    g_petInfo.reset();
    if (reply.info.result == PetResult::Ok) g_petInfo = reply.info;
    petChanged.emit({.kind = Kind::Queried});
}

void transaction_PetFeedFishResult(const Packet_S2C_PetFeedFishResult& reply) {
    // An answer to no feeding books nothing; the others spend the stack that their own request named. One that comes
    // once the player gave up waiting is booked, but told on no screen, not even the one he stayed on.
    const bool waitedFor = petRequests.feed.isWaiting();
    const auto fish = petRequests.feed.take();
    if (!fish) return;
    std::optional<PetInfo> before;
    if (reply.result == PetFeedResult::Ok) before = fed(reply.pet_id, reply.gains);
    if (before) setCurrentItemCountByModelId(fish->what, saturatingDifference(0, reply.fish_cost_count));
    petChanged.emit({.kind = Kind::Fed,
                     .result = code(reply.result),
                     .before = before,
                     .gains = reply.gains,
                     .asker = waitedFor ? fish->asker : Asker{}});
}

void transaction_PetAutoFeedFishResult(const Packet_S2C_PetAutoFeedFishResult& reply) {
    const bool waitedFor = petRequests.autoFeed.isWaiting();
    const std::optional<Asker> asker = petRequests.autoFeed.take();
    if (!asker) return;
    std::optional<PetInfo> before;
    if (reply.result == PetFeedResult::Ok) before = fed(reply.pet_id, reply.gains);
    if (before) {
        for (const FishStock& used : reply.fish_info)
            setCurrentItemCountByModelId(used.type, saturatingDifference(0, used.count));
    }
    petChanged.emit({.kind = Kind::AutoFed,
                     .result = code(reply.result),
                     .before = before,
                     .gains = reply.gains,
                     .asker = waitedFor ? *asker : Asker{}});
}

void transaction_PetSuitInfoResult(const Packet_S2C_PetSuitInfoResult& reply) {
    g_petSuitInfo = reply.suits;
    petChanged.emit({.kind = Kind::SuitsQueried});
}

void transaction_BuyPetSuitResult(const Packet_S2C_BuyPetSuitResult& reply) {
    const bool waitedFor = petRequests.suitPurchase.isWaiting();
    const auto suit = petRequests.suitPurchase.take();
    // An answer to no purchase tells of no suit that the player asked for: neither its gold nor its tips.
    if (!suit) return;
    if (reply.result == BuyPetSuitResult::Ok) {
        setGold(reply.gold);
        // Bought suits have no levels. The next suit query would bring it too, but none is sent. A purchase sent again
        // after its time-out may be answered twice for one suit: it is counted and listed once.
        if (!ownedPetSuit(suit->what)) {
            g_petSuitInfo.own_pet_suits.push_back({.suit_id = suit->what, .suit_lvl = 0});
            g_petSuitInfo.suit_count += 1;
        }
    }
    // One that comes once the player gave up waiting is booked and shown owned, but not told over the suit screen he
    // stayed on. Once that screen has closed, the purchase or its refusal is told wherever he has gone.
    petChanged.emit({.kind = Kind::SuitBought,
                     .result = code(reply.result),
                     .id = suit->what,
                     .asker = waitedFor ? suit->asker : Asker{}});
    if (waitedFor || isStillOpen(suit->asker)) return;
    if (const std::string_view key = suitPurchaseTipKey(reply.result); !key.empty()) showTip(key);
}

void transaction_Fishing_Offline_Hangup(const Packet_s2c_Fishing_Offline_Hangup& notice) {
    g_isOfflineFish = notice.offline;
    petChanged.emit({.kind = Kind::OfflineFishing});
}

void transaction_exchange_item(const Packet_s2c_exchange_item& reply) {
    // An answer to no call tells of no treasure and redraws nothing; each other one names what its own call asked for.
    // One that comes once the player gave up waiting only redraws the screen he stayed on.
    const bool waitedFor = petRequests.exchange.isWaiting();
    const auto wanted = petRequests.exchange.take();
    if (!wanted) return;
    const int item = reply.result == ExchangeItemResult::Ok ? reply.item_id : wanted->what;
    petChanged.emit({.kind = Kind::Exchanged,
                     .result = code(reply.result),
                     .id = item,
                     .asker = waitedFor ? wanted->asker : Asker{}});
}

void transaction_rare_treasure_broadcast(const Packet_s2c_rare_treasure_broadcast& notice) {
    const ItemConfig* item = g_items.find(notice.item_model_id);
    if (!item) return;
    const LinkedItem linked{.modelId = notice.item_model_id, .quality = notice.quality};
    const std::string caption = "[" + item->itemName + "]*" + std::to_string(notice.count);
    postNotice(ChatChannel::CC_SYSTEM, markupText("RARE_TREASURE_14", ChatNameLink(notice.role_name, notice.if_lvl),
                                                  ChatItemLink(linked, caption)));
}

const Handlers handlers{transaction_FishBuyBait,
                        transaction_FishStart,
                        transaction_FishEnd,
                        transaction_FishStop,
                        transaction_FishSpeedResult,
                        transaction_BaitInfo,
                        transaction_FishInfo,
                        transaction_PetQueryInfoResult,
                        transaction_PetFeedFishResult,
                        transaction_PetAutoFeedFishResult,
                        transaction_PetSuitInfoResult,
                        transaction_BuyPetSuitResult,
                        transaction_Fishing_Offline_Hangup,
                        transaction_exchange_item,
                        transaction_rare_treasure_broadcast};

}  // namespace
}  // namespace ink
