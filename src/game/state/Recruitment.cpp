#include "game/state/Recruitment.h"

#include <algorithm>
#include <deque>
#include <tuple>

#include "game/formulas/StoryRecruits.h"
#include "game/formulas/recruitment.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_order_tokens.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/RequestQueue.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_tasks.h"

namespace ink {
namespace {

constexpr int FAME_THRESHOLDS[] = {0,       30'000,  70'000,    150'000,   300'000,   450'000,
                                   600'000, 800'000, 1'200'000, 2'000'000, 4'000'000, 5'000'000};

struct TokenPayment {
    int heroId{};
    std::int64_t costItmeId{};
    int costItemCount{};
};

/// The tokens of the invitations not yet answered, which the client takes itself once that hero has joined. They are
/// kept for the role, not the run: the stack that each names is that role's, and another role's result must take
/// nothing from it. Each hero's result takes the payment of its own invitation, so an invitation of another hero sent
/// after the wait for the first ran out leaves that one's payment in place.
auto& pendingPayments = roleStore<std::deque<TokenPayment>>();
/// An answer that never came would otherwise keep its payment for ever.
constexpr std::size_t MAX_UNANSWERED_PAYMENTS = 4;

int conditionValue(const HeroConfig& hero, HeroConditionType type) {
    const HeroCondition* condition = hero.condition.find(type);
    return condition ? condition->value : 0;
}

template <typename... Values>
bool refuse(std::string_view key, const Values&... values) {
    raiseTip(key, values...);
    return false;
}

std::vector<int> dismissedHeroes() {
    std::vector<int> ids;
    for (const OwnedHero& hero : allHeros) {
        if (!hero.recruited && g_heroes.find(hero.id)) ids.push_back(hero.id);
    }
    std::ranges::sort(ids, {}, [](int id) {
        const HeroConfig& hero = g_heroes.at(id);
        return std::tuple(hero.quality, hero.cost.secondRecruitMoney, id);
    });
    return ids;
}

std::vector<int> newHeroesWithinReach() {
    const int fameBound = calculateMaxFame(g_leadHero.prestige);
    std::vector<int> ids;
    for (const auto& [id, hero] : g_heroes) {
        if (canBeRecruited(hero, currentTask.position(), fameBound) && !isHeroCollected(id)) ids.push_back(id);
    }
    std::ranges::sort(ids, {}, [](int id) {
        const RecruitTokens tokens = g_heroes.at(id).cost.item.value_or(RecruitTokens{});
        return std::tuple(tokens.id, tokens.count, id);
    });
    return ids;
}

void forgetPayment(int heroId) {
    std::erase_if(pendingPayments, [heroId](const TokenPayment& payment) { return payment.heroId == heroId; });
}

void payPendingTokens(int heroId) {
    const auto payment = std::ranges::find(pendingPayments, heroId, &TokenPayment::heroId);
    if (payment == pendingPayments.end()) return;
    setCurrentItemCount(payment->costItmeId, -payment->costItemCount);
    pendingPayments.erase(payment);
}

void wearFromBag(int heroId, int modelId) {
    const auto item = std::ranges::find_if(allEquipments, [&](const ItemInstance& held) {
        return held.model_id == modelId && held.isPermanent() && held.hero_id == 0;
    });
    if (item == allEquipments.end()) return;
    send(Packet_C2S_EquipHeroNtf{.hero_id = heroId, .new_equip_id = item->id});
    item->hero_id = heroId;
    itemsChanged.emit();
}

/// A hero whom the story brings puts on the equipment that came with the same task.
void wearQuestRewards(int heroId) {
    const auto recruit = std::ranges::find(STORY_RECRUITS, heroId, &StoryRecruit::heroId);
    const TaskConfig* task = recruit == std::end(STORY_RECRUITS) ? nullptr : findTask(recruit->task);
    if (!task) return;
    for (const ItemReward& reward : task->reward.item) {
        if (reward.autowearheroid != 0) wearFromBag(heroId, reward.id);
    }
}

}  // namespace

RecruitTerms recruitTerms(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero) return {};
    if (findOwnedHero(heroId)) return {.money = hero->cost.secondRecruitMoney};

    const std::optional<RecruitTokens>& tokens = hero->cost.item;
    const bool costsTokens = tokens && tokens->id >= 1 && tokens->id <= ORDER_TOKEN_LEVELS && tokens->count > 0;
    return {.money = hero->cost.firstRecruitMoney,
            .prestige = conditionValue(*hero, HeroConditionType::Prestige),
            .level = conditionValue(*hero, HeroConditionType::Level),
            .tokens = costsTokens ? tokens : std::nullopt};
}

int orderTokenItem(int level) {
    return RecruitTokens{.id = level}.itemId();
}

void exchangeOrderTokens(int tokenItem) {
    keepForReply(tokenExchangesAsked, tokenItem);
    send(Packet_c2s_SuperHeroGroup_ExchangeToken{tokenItem});
}

void bookTokenExchange(const Packet_s2c_SuperHeroGroup_Token_Result& reply) {
    const bool asked = takeOldest(tokenExchangesAsked).has_value();
    if (reply.result == TokenExchangeResult::Exchanged) {
        exchangedOrderTokens = reply.counts;
        orderTokensExchanged.emit();
    }
    if (asked) tokenExchangeAnswered.emit(reply.result == TokenExchangeResult::Exchanged);
}

TokenCounts heldOrderTokens() {
    TokenCounts counts{};
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) {
        counts[level - 1] = getCurrentItemCount(orderTokenItem(level));
    }
    return counts;
}

int calculateMaxFame(int prestige) {
    const auto next = std::ranges::upper_bound(FAME_THRESHOLDS, prestige);
    return next == std::end(FAME_THRESHOLDS) ? prestige : *next;
}

std::vector<int> sorteRecuriteHeroesList() {
    std::vector<int> ids = dismissedHeroes();
    std::ranges::copy(newHeroesWithinReach(), std::back_inserter(ids));
    return ids;
}

bool checkRecruitment(int heroId) {
    if (recruitedHeroCount() >= MAX_COUNT_RECRUITE_HEROES) return refuse("ALERT_ASSET_5");
    if (!g_heroes.find(heroId)) return refuse("select.recruite.hero");

    const RecruitTerms terms = recruitTerms(heroId);
    if (!canAffordMoney(terms.money, "recurite.money.unenough")) return false;
    if (g_leadHero.prestige < terms.prestige) return refuse("recurite.fame.unenough");
    if (g_leadHero.level < terms.level) return refuse("R_27_2", terms.level);
    if (terms.tokens && getCurrentItemCount(terms.tokens->itemId()) < terms.tokens->count) {
        return refuse("heropub.unenough.order", numberedText("recurite.order.level", terms.tokens->id),
                      terms.tokens->count);
    }
    return true;
}

void inviteHero(int heroId) {
    // A hero's latest invitation says what his joining costs.
    forgetPayment(heroId);
    if (findOwnedHero(heroId)) return send(Packet_C2S_HeroRecruit{heroId});

    std::int64_t stackId = 0;
    if (const std::optional<RecruitTokens> tokens = recruitTerms(heroId).tokens) {
        stackId = getCurrentItemId(tokens->itemId()).value_or(0);
        if (pendingPayments.size() == MAX_UNANSWERED_PAYMENTS) pendingPayments.pop_front();
        pendingPayments.push_back({heroId, stackId, tokens->count});
    }
    send(Packet_C2S_HeroInviteNtf{heroId, stackId});
}

void recruitHeroResult(int heroId, int recruitedTime) {
    spendMoney(recruitTerms(heroId).money);
    if (OwnedHero* returning = findOwnedHero(heroId)) {
        // A dismissed hero kept his skills, his innate one among them: learning it again would list it twice, and
        // every lookup would still find only the first entry.
        returning->recruited = true;
        returning->pos = NOT_IN_FORMATION;
        returning->recruited_time = recruitedTime;
    } else {
        allHeros.push_back({.id = heroId, .recruited = true, .recruited_time = recruitedTime});
        payPendingTokens(heroId);
        wearQuestRewards(heroId);
        learnInnateSkill(heroId);
    }
    openSubSkillSlots(heroId);
    // The tavern lists its heroes again before the god heroes' page, which stands over it, shows the new roster.
    heroRecruited.emit(heroId);
    heroesChanged.emit();
}

bool isHeroCollected(int heroId) {
    const int* nextForm = g_hero_upgrade.find(heroId);
    return findOwnedHero(heroId) || (nextForm && *nextForm != 0 && findOwnedHero(*nextForm));
}

}  // namespace ink
