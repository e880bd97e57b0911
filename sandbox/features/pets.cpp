/*
 * Handles the packets of the pet screen: hatching and feeding a pet, fishing for its food, and
 * getting, raising and wearing suits. Each handler is registered in the Feature at the end and
 * works on the PetYard, Inventory and RoleRecord held by the session. Fishing runs on delayed
 * callbacks: startFishing or askOfflineFishing schedules catchOne, which reschedules itself while
 * a continuous run has bait and catches left. Two fields of PetYard steer those callbacks:
 * clearing fishing ends a run, and raising run makes older callbacks stale. Fish land in the
 * inventory, where feed and autoFeed turn them into experience for the pet.
 */
#include "game/formulas/pets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_rareTreasure.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Discounts.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Pets.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// How long one catch takes.
constexpr double SECONDS_PER_CATCH = 5;
/// The gold that each bait left costs when a run is finished at once.
constexpr int SPEED_UP_PRICE = 320;

// Returns a reference, so what a handler writes through it stays in the session for later packets
// and for the delayed catches.
PetYard& yard(Session& session) {
    return session.state<PetYard>();
}

// The suit's level plays no part: a suit bought at level 0 counts as owned. Both buySuit and the
// needs of a rare treasure rely on this.
bool owns(const PetYard& pets, int suitId) {
    return std::ranges::find(pets.suits.own_pet_suits, suitId, &OwnedPetSuit::suit_id) !=
           pets.suits.own_pet_suits.end();
}

// Without a pet the result is 1 and the pet fields are left as constructed. The map in the reply
// is keyed by pet id, so used_pet_id has to match the key written below it.
void queryPet(Session& session, const Packet_c2s_PetQueryInfo&) {
    const PetYard& pets = yard(session);
    CombatPetInfo info{.result = pets.pet ? PetResult::Ok : PetResult{1}};
    if (pets.pet) {
        info.used_pet_id = pets.pet->pet_id;
        info.pet_count = 1;
        info.pet_info[pets.pet->pet_id] = *pets.pet;
    }
    session.send(Packet_S2C_PetQueryInfoResult{info});
}

// Works on a copy: suit_count is worked out from the list just before sending, so the stored
// collection needs no count kept in step when suits are added.
void querySuits(Session& session, const Packet_c2s_PetSuitInfo&) {
    PetSuitCollection suits = yard(session).suits;
    suits.suit_count = static_cast<std::int32_t>(suits.own_pet_suits.size());
    session.send(Packet_S2C_PetSuitInfoResult{suits});
}

void fishOn(Session& session, std::optional<int> catches);
int baitsHeld(Inventory& inventory);

// Asked at each login. A continuous run that the player left going has fished on while he was away: it still has the
// catches of the baits held (or of its own count) to make.
void askOfflineFishing(Session& session, const Packet_c2s_finish_offline_hangup&) {
    PetYard& pets = yard(session);
    // A value already waiting in offlineCatchesLeft is kept. Otherwise a counted run hands over
    // its remaining count, and an uncounted one the baits held: 7 baits and no count give 7
    // catches.
    if (pets.fishing && pets.continuous && !pets.offlineCatchesLeft)
        pets.offlineCatchesLeft = pets.catchesLeft.value_or(baitsHeld(session.state<Inventory>()));
    // Cleared for single catches as well. A catch still pending then returns early in catchOne,
    // before it takes a bait, and the player is free to start again.
    pets.fishing = false;
    auto& left = pets.offlineCatchesLeft;
    if (!left) return;
    const int catches = *left;
    // Emptied before the reply, so a second request does not report the same catches again unless
    // a continuous run is going by then. A count of 0 is still reported to the client but starts
    // no run.
    left.reset();
    session.send(Packet_s2c_Fishing_Offline_Hangup{{catches}});
    // The run that went on while the player was away goes on with its catches left.
    if (catches > 0) fishOn(session, catches);
}

/// The pet's levels after the gains, as the client replays them.
void grow(PetInfo& pet, const PetGains& gains) {
    // The three needs lists come from the pet's own configuration row, so the pet must have a
    // valid pet_id before it gets here.
    const CombatPetConfig& config = g_combatPet->petList.at(pet.pet_id);
    // Takes level and experience by reference and writes both back, so one helper serves the pet,
    // skill and halo pairs. The three advance independently of one another.
    const auto replay = [](std::int16_t& level, std::int32_t& exp, int gain, const List<int>& needs) {
        const LevelAndExp after = replayExperience({level, exp}, gain, needs);
        level = static_cast<std::int16_t>(after.level);
        exp = after.exp;
    };
    replay(pet.pet_lvl, pet.pet_exp, gains.pet_exp, config.lvl_exp);
    replay(pet.skill_lvl, pet.skill_exp, gains.skill_exp, config.skill_lvl);
    replay(pet.halo_lvl, pet.halo_exp, gains.halo_exp, config.assist_lvl);
}

// Experience scales with the number of fish: a fish with pet_exp 20 fed 3 at a time gives 60. The
// halo's share comes from the column named group_attr.
PetGains gainsOf(const FishConfig& fish, int count) {
    return {.pet_exp = fish.pet_exp * count, .skill_exp = fish.skill_exp * count, .halo_exp = fish.group_attr * count};
}

// Lets autoFeed sum many kinds of fish and apply them in one call to grow.
void addGains(PetGains& sum, const PetGains& more) {
    sum.pet_exp += more.pet_exp;
    sum.skill_exp += more.skill_exp;
    sum.halo_exp += more.halo_exp;
}

// Null means that the table has no such fish; feed checks for it before using the pointer. The
// pointer refers to the table's own row, not to a copy.
const FishConfig* fishOf(int modelId) {
    const auto& fish = *g_fish;
    const auto found = std::ranges::find(fish, modelId, &FishConfig::id);
    return found == fish.end() ? nullptr : &*found;
}

// Refusals of a feeding: 1 no such pet, 2 no such fish, 3 too few of it; 4 the pet can take nothing that the fish
// gives, 5 and 6 the same for a fish that feeds only the skill or only the halo.
constexpr PetFeedResult NO_PET{1}, NO_FISH{2}, TOO_FEW{3}, NOTHING_TO_GAIN{4}, SKILL_FULL{5}, HALO_FULL{6};

/// Why a fish would be wasted on the pet: every level that it feeds is at its top and holds all it can.
std::optional<PetFeedResult> wasted(const PetInfo& pet, const PetGains& gains) {
    // A fish that gives nothing at all is not counted as wasted, so feed goes on and takes it.
    if (gains.none()) return std::nullopt;
    // Tries the gains on a copy. If neither level nor experience moves, that track is full;
    // comparing both also catches a level-up that leaves the experience at its former value.
    PetInfo grown = pet;
    grow(grown, gains);
    const bool petGrows = gains.pet_exp > 0 && (grown.pet_lvl != pet.pet_lvl || grown.pet_exp != pet.pet_exp);
    const bool skillGrows =
        gains.skill_exp > 0 && (grown.skill_lvl != pet.skill_lvl || grown.skill_exp != pet.skill_exp);
    const bool haloGrows = gains.halo_exp > 0 && (grown.halo_lvl != pet.halo_lvl || grown.halo_exp != pet.halo_exp);
    // One track that still grows is enough to accept the fish, even when its other gains are lost.
    if (petGrows || skillGrows || haloGrows) return std::nullopt;
    // Reached when nothing grew, so the zero gains tell which refusal fits: a fish with only skill
    // experience gives 5, one with only halo experience 6, and one that feeds two or more full
    // tracks 4.
    if (gains.pet_exp == 0 && gains.halo_exp == 0) return SKILL_FULL;
    if (gains.pet_exp == 0 && gains.skill_exp == 0) return HALO_FULL;
    return NOTHING_TO_GAIN;
}

void feed(Session& session, const Packet_C2S_PetFeedFish& request) {
    PetYard& pets = yard(session);
    const FishConfig* fish = fishOf(request.type);
    const auto refuse = [&](PetFeedResult why) { session.send(Packet_S2C_PetFeedFishResult{.result = why}); };
    // The pet is tested first because the later steps dereference it. Every refusal up to the
    // consuming of the fish leaves the pet and the inventory as they were.
    if (!pets.pet || pets.pet->pet_id != request.pet_id) return refuse(NO_PET);
    if (!fish) return refuse(NO_FISH);
    auto& inventory = session.state<Inventory>();
    if (request.count <= 0 || inventory.countOf(request.type) < request.count) return refuse(TOO_FEW);
    // The whole request is weighed as one gain, so a stack that fills the pet partway through is
    // accepted and taken in full.
    const PetGains gains = gainsOf(*fish, request.count);
    if (const auto why = wasted(*pets.pet, gains)) return refuse(*why);
    // The client lowers the stack by itself.
    if (!inventory.consumeModel(request.type, request.count)) return refuse(TOO_FEW);
    grow(*pets.pet, gains);
    session.send(
        Packet_S2C_PetFeedFishResult{.pet_id = request.pet_id, .fish_cost_count = request.count, .gains = gains});
    countSideTaskOf(session, FEED_SIDE_TASK);
    reportPotential(session);
}

// Feeds whole stacks in table order. The gains are added up first and applied once, so the totals
// in the reply are the very ones given to grow. With no fish held the reply goes out with an empty
// list.
void autoFeed(Session& session, const Packet_C2S_PetAutoFeedFish& request) {
    PetYard& pets = yard(session);
    if (!pets.pet || pets.pet->pet_id != request.pet_id)
        return session.send(Packet_S2C_PetAutoFeedFishResult{.result = NO_PET});
    Packet_S2C_PetAutoFeedFishResult reply{.pet_id = request.pet_id};
    auto& inventory = session.state<Inventory>();
    for (const FishConfig& fish : *g_fish) {
        const int held = inventory.countOf(fish.id);
        // The limit on entries in the reply is tested before consumeModel, so a stack that would
        // not fit in the list stays in the inventory. The order of these conditions matters for
        // that reason.
        if (held <= 0 || std::cmp_equal(reply.fish_info.size(), MAX_FEED_COUNT) ||
            !inventory.consumeModel(fish.id, held))
            continue;
        reply.fish_info.push_back({.type = fish.id, .count = held});
        addGains(reply.gains, gainsOf(fish, held));
    }
    grow(*pets.pet, reply.gains);
    session.send(reply);
    reportPotential(session);
}

// Prices the whole basket first, then pays, then gives the baits. An unknown bait type ends the
// request inside the loop, before anything has been charged.
void buyBait(Session& session, const Packet_c2s_FishBuyBait& request) {
    RoleRecord& record = session.state<RoleRecord>();
    double money = 0, gold = 0;
    std::vector<ItemGift> bought;
    for (const BaitPurchase& entry : request.baits) {
        const auto& baits = *g_bait;
        const auto bait = std::ranges::find(baits, entry.bait_type, &BaitConfig::type);
        if (bait == baits.end()) return session.send(Packet_s2c_FishBuyBait{.result = FishResult::Failed});
        // baitPrice is given the bait's row counted from 1, so the first bait of the table is
        // position 1.
        const int position = static_cast<int>(bait - baits.begin()) + 1;
        const bool inGold = bait->price_type != BaitCurrency::Money;
        // The discount applies to baits priced in gold; those priced in money keep a factor of 1.
        const double factor = inGold ? discountFactorOf(session.role(), DiscountType::FishingBait) : 1;
        const double price = baitPrice(position, factor) * entry.buy_count;
        (inGold ? gold : money) += price;
        // An entry with a count of 0 adds no cost and no gift.
        if (entry.buy_count > 0) bought.push_back({entry.bait_type, static_cast<int>(entry.buy_count)});
    }
    // The reply carries whole costs and the client takes those from its purse, so those are what is charged; the
    // funds are weighed against the costs before their fraction goes, as the client weighs them.
    const int moneyCost = static_cast<int>(money), goldCost = static_cast<int>(gold);
    // With a total of 10.5, a player holding 10 is refused and one holding 11 pays 10. Both purses
    // are compared before either payment, so a shortage of gold is found before money is taken.
    if (record.money < money || record.golds < gold || !record.payMoney(moneyCost) || !record.payGold(goldCost))
        return session.send(Packet_s2c_FishBuyBait{.result = FishResult::Failed});
    giveItems(session, bought);
    session.send(Packet_s2c_FishBuyBait{.result = FishResult::Ok, .money_cost = moneyCost, .gold_cost = goldCost});
}

/// The bait of a continuous run's next catch: the most precious one held.
int preciousBait(Inventory& inventory) {
    const auto& baits = *g_bait;
    // Rows count from 1 and the table runs from the plainest bait to the most precious, so the
    // walk goes from the last row down and stops at the first bait held. The 0 returned when none
    // is held is what catchOne reads as no bait.
    for (int row = baits.size(); row >= 1; --row) {
        if (inventory.countOf(baits.at(row).type) > 0) return baits.at(row).type;
    }
    return 0;
}

// Sums over all kinds of bait. A continuous run draws on any of them, so this is the number of
// catches it could still make.
int baitsHeld(Inventory& inventory) {
    int held = 0;
    for (const BaitConfig& bait : *g_bait) held += inventory.countOf(bait.type);
    return held;
}

/// Better baits catch rarer fish: each bait has three fish of its own, taken in turn.
int fishFor(int baitType, int turn) {
    // Rank counts from 0 and fish rows from 1. The second bait (rank 1) on turn 4 gives 1 + 1 + 3
    // = row 5. Rows past the end of the table are clamped to the last fish, which also covers a
    // bait type that is not found.
    const auto& baits = *g_bait;
    const int rank = static_cast<int>(std::ranges::find(baits, baitType, &BaitConfig::type) - baits.begin());
    return g_fish->at(std::min(g_fish->size(), 1 + turn % 3 + rank * 3)).id;
}

// Makes one catch and, for a continuous run, schedules the next. It runs from a delayed callback,
// so the state may have changed since it was scheduled and is read anew here.
void catchOne(Session& session, int run) {
    PetYard& pets = yard(session);
    // Callbacks are not cancelled but ignored. If run 1 is stopped and run 2 starts before its
    // callback fires, fishing is true again, but 1 differs from 2 and the old callback returns.
    // Without the number both chains would catch fish.
    if (!pets.fishing || pets.run != run) return;
    auto& inventory = session.state<Inventory>();
    // Chosen anew at each catch, so a run moves on to the next bait when the better one is used
    // up, and picks up a better one bought meanwhile.
    if (pets.continuous) pets.bait = preciousBait(inventory);
    // The client takes the bait by itself.
    if (pets.bait == 0 || !inventory.consumeModel(pets.bait, 1)) {
        pets.fishing = false;
        return session.send(Packet_s2c_FishEnd{.result = FishResult::NoBait, .bait_type = pets.bait});
    }
    // The catch counter rises across runs and is not reset here, so the turn among a bait's three
    // fish carries over from one run to the next.
    const int fish = fishFor(pets.bait, pets.catches++);
    giveItem(session, fish);
    if (pets.catchesLeft) --*pets.catchesLeft;
    // Decided after the bait is taken and the count lowered, so the last bait or the last counted
    // catch already reports iscontinue as 0. A single catch ends here because continuous is false.
    const bool goesOn = pets.continuous && baitsHeld(inventory) > 0 && (!pets.catchesLeft || *pets.catchesLeft > 0);
    pets.fishing = goesOn;
    session.send(Packet_s2c_FishEnd{.result = FishResult::Ok,
                                    .fish_id = fish,
                                    .bait_type = pets.bait,
                                    .iscontinue = goesOn ? std::int8_t{1} : std::int8_t{0}});
    countSideTaskOf(session, FIRST_FISH_SIDE_TASK);
    countSideTaskOf(session, BAIT_SIDE_TASK);
    if (goesOn) session.after(SECONDS_PER_CATCH, [run](Session& later) { catchOne(later, run); });
}

// Starts a continuous run. An empty count means that it lasts as long as there is bait; a number
// also ends it after that many catches. It does not check for bait itself: if none is held, the
// first catchOne ends the run with NoBait.
void fishOn(Session& session, std::optional<int> catches) {
    PetYard& pets = yard(session);
    pets.fishing = pets.continuous = true;
    pets.catchesLeft = catches;
    // The new number retires any callback of an earlier run. The callback captures it by value and
    // gets the session as its argument.
    const int run = ++pets.run;
    session.after(SECONDS_PER_CATCH, [run](Session& later) { catchOne(later, run); });
}

void startFishing(Session& session, const Packet_c2s_FishStart& request) {
    PetYard& pets = yard(session);
    // A second start is refused without touching the run in progress.
    if (pets.fishing) return session.send(Packet_s2c_FishStart{FishResult::Failed});
    auto& inventory = session.state<Inventory>();
    // One catch needs the bait chosen; a continuous run takes the most precious bait held at each catch.
    const bool continuous = request.is_continue == 1;
    if ((continuous ? baitsHeld(inventory) : inventory.countOf(request.bait_type)) <= 0)
        return session.send(Packet_s2c_FishStart{FishResult::NoBait});
    // The start is confirmed before anything is scheduled. The bait is not taken yet but at the
    // catch, so stopping beforehand costs nothing.
    session.send(Packet_s2c_FishStart{FishResult::Ok});
    if (continuous) return fishOn(session, std::nullopt);
    pets.fishing = true;
    pets.continuous = false;
    pets.bait = request.bait_type;
    // A single catch gets a run number too; otherwise a callback left over from a stopped run
    // could make this catch early.
    const int run = ++pets.run;
    session.after(SECONDS_PER_CATCH, [run](Session& later) { catchOne(later, run); });
}

// Clearing fishing is enough to stop: the pending callback sees it and returns. Over tells the
// client that there was no run left to stop, for instance because the last catch had just come in.
void stopFishing(Session& session, const Packet_c2s_FishStop&) {
    PetYard& pets = yard(session);
    const bool wasFishing = std::exchange(pets.fishing, false);
    session.send(Packet_s2c_FishStop{wasFishing ? FishResult::Ok : FishResult::Over});
}

void speedUp(Session& session, const Packet_c2s_fish_speedUp&) {
    PetYard& pets = yard(session);
    auto& inventory = session.state<Inventory>();
    const int baitsLeft = baitsHeld(inventory);
    // Rounded up once for the total: at a price of 1.5 each, 3 baits cost 4.5 and are charged as
    // 5. The failure reply carries this price as well.
    const int price = static_cast<int>(std::ceil(baitsLeft * g_goldconfig.at(SPEED_UP_PRICE)));
    RoleRecord& record = session.state<RoleRecord>();
    // payGold stands last, so no gold is taken when there is no run or no bait.
    if (!pets.fishing || baitsLeft == 0 || !record.payGold(price))
        return session.send(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Failed, .gold = price});
    // Ends the run before the baits are consumed; the catch still scheduled then does nothing.
    pets.fishing = false;
    std::vector<ItemGift> catches;
    // Every bait held goes at once, as the client books it; each brings a fish of its own kind.
    for (const BaitConfig& bait : *g_bait) {
        // Turn 0 picks the first of the bait's three fish for the whole stack, so 4 baits of one
        // kind bring 4 of the same fish. The running catch counter is not advanced.
        const int held = inventory.countOf(bait.type);
        if (held > 0 && inventory.consumeModel(bait.type, held)) catches.push_back({fishFor(bait.type, 0), held});
    }
    giveItems(session, catches);
    session.send(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Ok, .gold = price});
}

// Checks go from pet to suit to ownership to level, with the payment last, so a refusal costs no
// gold. The pet must be known to exist before its level is compared.
void buySuit(Session& session, const Packet_C2S_BuyPetSuit& request) {
    PetYard& pets = yard(session);
    const PetSuitConfig* suit = g_buySuit.find(request.pet_suit_id);
    const auto refuse = [&](BuyPetSuitResult why) { session.send(Packet_S2C_BuyPetSuitResult{.result = why}); };
    if (!pets.pet) return refuse(BuyPetSuitResult::NotOpen);
    if (!suit) return refuse(BuyPetSuitResult::Unknown);
    if (owns(pets, request.pet_suit_id)) return refuse(BuyPetSuitResult::AlreadyOwned);
    if (pets.pet->pet_lvl < suit->pet_need_lvl) return refuse(BuyPetSuitResult::Limit);
    RoleRecord& record = session.state<RoleRecord>();
    if (!record.payGold(suit->gold)) return refuse(BuyPetSuitResult::NotEnoughGold);
    pets.suits.own_pet_suits.push_back({.suit_id = request.pet_suit_id, .suit_lvl = 0});
    // Here gold is the balance read after the payment, unlike the reply to speedUp, which carries
    // the price.
    session.send(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = record.golds});
    reportPotential(session);
}

/// The figures on the map follow the notice, the player's own among them.
void dress(Session& session, const Packet_C2S_DressPetSuit& request) {
    PetYard& pets = yard(session);
    // A suit that the player does not own is ignored without a reply.
    if (!owns(pets, request.pet_suit_id)) return;
    pets.suits.dressed_pet_suit = request.pet_suit_id;
    RoleRecord& record = session.state<RoleRecord>();
    // The choice is kept twice, in the suit collection and in the role's record. undress clears
    // both, and a change to one has to be made to the other.
    record.pet_suit_id = request.pet_suit_id;
    session.send(Packet_S2C_DressPetSuitNtf{.role_id = record.roleid, .pet_suit_id = request.pet_suit_id});
}

void undress(Session& session, const Packet_c2s_ResetPetSuit&) {
    // 0 stands for no suit worn. The suit stays in the owned list and can be put on again.
    yard(session).suits.dressed_pet_suit = 0;
    RoleRecord& record = session.state<RoleRecord>();
    record.pet_suit_id = 0;
    session.send(Packet_S2C_ResetPetSuitNtf{
        .role_id = record.roleid, .pet_id = record.pet_id, .pet_lvl = static_cast<std::int16_t>(record.pet_lvl)});
}

// Entering and leaving the pet screen have no reply.
void enter(Session& session, const Packet_c2s_EnterCombatpet&) {
    countSideTaskOf(session, VISIT_PET_SIDE_TASK);
}
// Registered although it does nothing, so that the packet has a handler.
void leave(Session&, const Packet_c2s_LeaveCombatpet&) {}

void hatchPet(Session& session, const Packet_C2S_UsePetItem& request) {
    PetYard& pets = yard(session);
    auto& inventory = session.state<Inventory>();
    // The client lowers the egg's stack by itself.
    const bool hatched = !pets.pet && inventory.consume(request.item_id, 1);
    if (hatched) {
        // The pet's three levels start at 1. Its id and level are also copied to the role's
        // record, which undress reads for its notice.
        pets.pet = PetInfo{.pet_id = COMBAT_PET_ID, .pet_lvl = 1, .skill_lvl = 1, .halo_lvl = 1};
        auto& role = session.state<RoleRecord>();
        role.pet_id = COMBAT_PET_ID;
        role.pet_lvl = 1;
    }
    session.send(Packet_S2C_UsePetItemResult{hatched ? ItemResult::RESULT_OK : ItemResult::RESULT_FAILED});
    reportPotential(session);
}

/// A reward suit's item gives the suit, or raises it a level. It needs a pet, and a suit at its top level keeps the
/// item.
void raisePetSuit(Session& session, const Packet_C2S_UsePetSuitItem& request) {
    auto& inventory = session.state<Inventory>();
    const ItemInstance* item = inventory.find(request.item_id);
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    // Stays 0 when the item is not held, its model is unknown or it belongs to no suit; the check
    // below refuses all three cases alike.
    const int suitId = model ? model->petSuitId.value_or(0) : 0;
    auto& owned = yard(session).suits.own_pet_suits;
    auto suit = std::ranges::find(owned, suitId, &OwnedPetSuit::suit_id);
    const PetSuitConfig* config = g_rewardSuit.find(suitId);
    // Applies to a suit already owned whose configuration has upgrades. A suit not yet owned
    // cannot be at its top, so its first item goes through.
    const bool atTop = suit != owned.end() && config && config->upgrades && !canRaisePetSuit(*config, suit->suit_lvl);
    // Consuming comes last in the condition, so the other refusals keep the item. The item pointer
    // is not used after this point; suitId was copied out before.
    if (suitId == 0 || !yard(session).pet || atTop || !inventory.consume(request.item_id, 1))
        return session.send(Packet_S2C_UsePetSuitItemResult{ItemResult::RESULT_FAILED, 0});
    // A new suit enters at level 0 and the next line raises it, so the first item yields level 1
    // and the second level 2. insert returns the position of the new entry, which keeps suit
    // usable after the list has grown.
    if (suit == owned.end()) suit = owned.insert(owned.end(), {.suit_id = suitId, .suit_lvl = 0});
    suit->suit_lvl = static_cast<std::int8_t>(suit->suit_lvl + 1);
    session.send(Packet_S2C_UsePetSuitItemResult{ItemResult::RESULT_OK, suit->suit_lvl});
    reportPotential(session);
}

/// Why a call is refused.
enum class CallRefusal : std::int8_t { NoSuchTreasure = 1, AlreadyHad = 2, Lacking = 3 };

// Searches a single chapter by item model. Null covers both a missing chapter and an item that is
// not in it.
const RareTreasure* rareTreasure(int itemModel) {
    const RareTreasureChapter* chapter = g_rareTreasureConfig->chapter.find(RARE_TREASURE_CHAPTER);
    if (!chapter) return nullptr;
    for (const RareTreasure& treasure : chapter->item) {
        if (treasure.itemId == itemModel) return &treasure;
    }
    return nullptr;
}

/// A rare treasure takes the items that it asks for; the suits that it asks for stay with the pet.
void callRareTreasure(Session& session, const Packet_c2s_exchange_item& request) {
    const auto refuse = [&](CallRefusal why) {
        // The refusal numbers are cast into the reply's result type, so the values of CallRefusal
        // are what goes to the client.
        session.send(Packet_s2c_exchange_item{.result = static_cast<ExchangeItemResult>(why)});
    };
    const RareTreasure* treasure = rareTreasure(request.itemID);
    if (!treasure) return refuse(CallRefusal::NoSuchTreasure);
    PetYard& pets = yard(session);
    auto& inventory = session.state<Inventory>();
    const int suit = g_items.at(treasure->itemId).petSuitId.value_or(0);
    // A treasure can be held in two forms, as the suit it gives or as the item not yet used, and
    // either one blocks a second call.
    if (owns(pets, suit) || inventory.countOf(treasure->itemId) > 0) return refuse(CallRefusal::AlreadyHad);
    // Looks at all the needs before taking any. With two items asked for and the second lacking,
    // the call is refused here while the first is still in the inventory.
    for (const RareTreasureNeed& need : treasure->exchangeItem) {
        const bool present = need.type == RareTreasureNeedType::Item ? inventory.countOf(need.itemId) >= need.count
                                                                     : owns(pets, need.petSuitId);
        if (!present) return refuse(CallRefusal::Lacking);
    }
    for (const RareTreasureNeed& need : treasure->exchangeItem) {
        // Suit needs are skipped in this pass, since they were checked above and are not used up.
        if (need.type == RareTreasureNeedType::Item && !takeItem(session, need.itemId, need.count))
            return refuse(CallRefusal::Lacking);
    }
    giveItem(session, treasure->itemId);
    session.send(Packet_s2c_exchange_item{.result = ExchangeItemResult::Ok, .item_id = treasure->itemId});
    // Everyone hears of a rare treasure called.
    const RoleRecord& role = session.state<RoleRecord>();
    // Pushed through the sandbox rather than sent to the session, because the notice is for more
    // than the caller. The caller's own reply has already been sent by then.
    session.sandbox.push(Packet_s2c_rare_treasure_broadcast{.role_name = role.rolename,
                                                            .if_lvl = role.inner_force_lvl,
                                                            .innerForceRound = role.inner_force_round,
                                                            .item_model_id = treasure->itemId,
                                                            .count = 1,
                                                            .quality = g_items.at(treasure->itemId).quality});
}

// A handler takes effect by being listed here. on() is given just the function, so the packet type
// it answers comes from the function's second parameter.
const Feature pets([](Sandbox& sandbox) {
    sandbox.on(queryPet);
    sandbox.on(querySuits);
    sandbox.on(askOfflineFishing);
    sandbox.on(feed);
    sandbox.on(autoFeed);
    sandbox.on(buyBait);
    sandbox.on(startFishing);
    sandbox.on(stopFishing);
    sandbox.on(speedUp);
    sandbox.on(buySuit);
    sandbox.on(dress);
    sandbox.on(undress);
    sandbox.on(enter);
    sandbox.on(leave);
    sandbox.on(hatchPet);
    sandbox.on(raisePetSuit);
    sandbox.on(callRareTreasure);
});

}  // namespace
}  // namespace ink::sandbox
