/*
 * Prices a hero's upgrade, asks the server for it and books the result. An UpgradeOffer is a
 * snapshot of the price and the player's cards; requestUpgrade checks it, sends the packet and
 * queues the pair of old and new id. A reply is matched to that queue by takeAskedUpgrade, and
 * bookHeroUpgrade then moves everything tied to the old id over to the new one. No store changes
 * before the booking, apart from the queue.
 */
#include "game/state/HeroUpgrading.h"

#include <algorithm>

#include "game/formulas/HeroKinds.h"
#include "game/protocol/Dispatch.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/SkillStore.h"
#include "game/state/TrainingStore.h"
#include "game/state/Vip.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_copyinfo.h"
#include "game/tables/xml_items.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr int GOLD_UPGRADE_VIP_LEVEL = 5;
/// Their cards are prizes, and not for sale.
constexpr int PRIZE_HEROES[] = {100157, 100159, 100134, 100120};
constexpr int ANY_LEVEL = -1;

int innateSkillOf(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero ? hero->skill_id : 0;
}

// Rewrites the hero id in learnt skills and in sub-skill slots by the same rule. The innate skill
// turns into the new form's innate skill, while skills learnt otherwise keep their ids.
void passSkills(int from, int to) {
    const auto pass = [&](std::int32_t& heroId, std::int32_t& skillId) {
        if (heroId != from) return;
        heroId = to;
        if (skillId == innateSkillOf(from)) skillId = innateSkillOf(to);
    };
    // Works by the old id, so it comes before the slots are handed over.
    returnSlottedScrolls(from);
    for (LearntSkill& skill : allSkillInfo) pass(skill.hero_id, skill.model_id);
    for (SubSkillSlots& slots : subSkillInfo) pass(slots.heroID, slots.skillID);
}

/// The new form wears the old one's heart method and trains in his slot, which keeps its progress.
void passCultivation(int from, int to) {
    for (OwnedHeartMethod& method : ownedHeartMethods) {
        if (method.hero_id == from) method.hero_id = to;
    }
    for (HeroCultureSlot& slot : g_HeroCultrue) {
        if (slot.hero_id != from) continue;
        slot.hero_id = to;
        // Emitted for each slot after its hero id is changed, so that listeners read the new hero
        // there.
        trainingChanged.emit(TrainingEvent::HeroChanged, slot.pos);
    }
}

// An instance without a drop list drops nothing.
bool drops(int instanceId, int itemId) {
    const List<CopyDrop>* list = g_copyinfoConfig.find(instanceId);
    return list && std::ranges::find(*list, itemId, &CopyDrop::id) != list->end();
}

}  // namespace

std::optional<UpgradeOffer> upgradeOffer(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero || !hero->upgrade) return std::nullopt;

    UpgradeOffer offer{heroId, *hero->upgrade};
    offer.card_count = getCurrentItemCount(offer.upgrade.item);
    // If the item table lacks the card, the name stays empty and the gold cost 0.
    if (const ItemConfig* card = g_items.find(offer.upgrade.item)) {
        offer.card_name = card->itemName;
        // Only missing cards cost gold: with 10 needed, 4 held and a price of 50 it is 6 times 50,
        // or 300. Holding 12 gives a difference of -2, which is raised to 0. The cast comes before
        // the product, so that a large price is multiplied as a double and not as an int.
        offer.goldCost = static_cast<double>(std::max(saturatingDifference(offer.upgrade.count, offer.card_count), 0)) *
                         card->buyGoldPrice;
    }
    return offer;
}

bool offersGoldUpgrade(int heroId) {
    const bool isPrize = isGodHero(heroId) || std::ranges::count(PRIZE_HEROES, heroId) > 0;
    return !isPrize && vipPrivilege(VipPrivilege::ForcedHeroUpgrade) == 1;
}

// The checks run in the order gold, prestige, VIP level, and the first that fails ends the call,
// so neither a packet nor a queue entry is made. Gold and VIP level matter just for the payment
// with gold.
void requestUpgrade(const UpgradeOffer& offer, HeroUpgradePayment payment) {
    const bool withGold = payment == HeroUpgradePayment::GoldForMissingCards;
    if (withGold && !canAfford(offer.goldCost)) return;
    if (g_leadHero.prestige < offer.upgrade.prestige) return raiseTip("text.pristage.unenough");
    if (withGold && g_leadHero.vip_level < GOLD_UPGRADE_VIP_LEVEL) return raiseTip("text.vip.upgrade");
    send(Packet_C2S_UpgradeHero{offer.heroId, offer.upgrade.id, payment});
    upgradesAsked.queue({offer.heroId, offer.upgrade.id});
}

// Removes one entry per reply. If the same upgrade was asked for twice, the second entry waits for
// a second reply.
bool takeAskedUpgrade(const Packet_S2C_UpgradeHeroResult& reply) {
    return upgradesAsked
        .takeFirst([&reply](const AskedUpgrade& asked) {
            return asked.from == reply.from_hero_id && asked.to == reply.to_hero_id;
        })
        .has_value();
}

// Both ids must be those of the reply throughout, since each store is searched by the old one.
// Gold and card count are also the reply's, not those of the offer.
void bookHeroUpgrade(const Packet_S2C_UpgradeHeroResult& reply) {
    // The entry is changed in place, so the hero keeps his position in the roster, his level and
    // his experience.
    if (OwnedHero* hero = findOwnedHero(reply.from_hero_id)) hero->id = reply.to_hero_id;
    for (ItemInstance& item : allEquipments) {
        if (item.hero_id == reply.from_hero_id) item.hero_id = reply.to_hero_id;
    }
    passSkills(reply.from_hero_id, reply.to_hero_id);
    passCultivation(reply.from_hero_id, reply.to_hero_id);
    g_remeber_hero_id = reply.to_hero_id;

    spendGold(reply.need_golds);
    if (reply.card_count > 0) setCurrentItemCountByModelId(reply.card_type, -reply.card_count);
    // The two signals come last, when ids, gold and cards are all booked, so that listeners do not
    // read a half-finished upgrade.
    heroesChanged.emit();
    itemsChanged.emit();
}

std::optional<int> instanceDropping(int cardId) {
    // Walks from the back and returns the first match. With 1, 2 and 3 completed and the card
    // dropped in 1 and 2, the answer is 2.
    for (auto latest = completedInstance.rbegin(); latest != completedInstance.rend(); ++latest) {
        const int instanceId = *latest;
        const StoryCopyConfig* instance = g_copyConfig->story.find(instanceId);
        if (instance && drops(instanceId, cardId) && checkLevelAndTaskCondition(ANY_LEVEL, instance->opensAt)) {
            return instanceId;
        }
    }
    return std::nullopt;
}

}  // namespace ink
