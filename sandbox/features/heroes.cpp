#include <algorithm>

#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Skills.h"
#include "sandbox/Stones.h"
#include "sandbox/Training.h"

namespace ink::sandbox {
namespace {

constexpr int TOKENS_PER_EXCHANGE = 5;

int tokenItem(int level) {
    return RecruitTokens{.id = level}.itemId();
}

void moveWornItems(Session& session, int fromHero, int toHero) {
    for (ItemInstance& item : session.state<Inventory>().items) {
        if (item.hero_id == fromHero) item.hero_id = toHero;
    }
}

/// A hero who joins is kept with the time that the answer gives.
void answerRecruitment(Session& session, OwnedHero* joined, int heroId) {
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    if (joined) {
        joined->recruited = true;
        joined->recruited_time = now;
    }
    session.send(Packet_S2C_HeroRecruiteResult{joined ? RecruitResult::Recruited : RecruitResult::Failed, heroId, now});
    reportPotential(session);
}

/// No more than ten heroes stand in the roster at once, whether a hero is new or comes back.
bool hasRoom(Roster& roster) {
    constexpr std::ptrdiff_t MOST_RECRUITED = 10;
    return std::ranges::count_if(roster.heroes, &OwnedHero::recruited) < MOST_RECRUITED;
}

int conditionValue(const HeroConfig& hero, HeroConditionType type) {
    const HeroCondition* condition = hero.condition.find(type);
    return condition ? condition->value : 0;
}

/// A first invitation asks for the prestige and the lead's level that the hero's conditions name, and the stack that
/// it names must hold the hero's kind of token.
bool payInvitation(Session& session, const HeroConfig& hero, std::int64_t tokenStack) {
    auto& record = session.state<RoleRecord>();
    const RecruitCost& cost = hero.cost;
    if (record.prestige < conditionValue(hero, HeroConditionType::Prestige)) return false;
    if (record.level < conditionValue(hero, HeroConditionType::Level)) return false;
    if (record.money < cost.firstRecruitMoney) return false;
    if (cost.item && cost.item->count > 0) {
        auto& bag = session.state<Inventory>();
        const ItemInstance* tokens = bag.find(tokenStack);
        if (!tokens || tokens->model_id != cost.item->itemId() || !bag.consume(tokenStack, cost.item->count))
            return false;
    }
    return record.payMoney(cost.firstRecruitMoney);
}

void invite(Session& session, const Packet_C2S_HeroInviteNtf& request) {
    auto& roster = session.state<Roster>();
    const HeroConfig* hero = g_heroes.find(request.hero_id);
    const bool joins =
        hero && !roster.find(request.hero_id) && hasRoom(roster) && payInvitation(session, *hero, request.item_id);
    answerRecruitment(session, joins ? &roster.heroes.emplace_back(OwnedHero{.id = request.hero_id}) : nullptr,
                      request.hero_id);
}

void recruitAgain(Session& session, const Packet_C2S_HeroRecruit& request) {
    Roster& roster = session.state<Roster>();
    OwnedHero* hero = roster.find(request.hero_id);
    const bool joins = hero && !hero->recruited && hasRoom(roster) &&
                       session.state<RoleRecord>().payMoney(g_heroes.at(hero->id).cost.secondRecruitMoney);
    answerRecruitment(session, joins ? hero : nullptr, request.hero_id);
}

/// The heart methods that the hero wore are free again, and the stones in his skills' slots go back among the held
/// ones, as the client books them itself; his training slot is freed by the training feature.
void takeBackBelongings(Session& session, int heroId) {
    moveWornItems(session, heroId, 0);
    for (OwnedHeartMethod& method : session.state<HeartMethodBook>().methods) {
        if (method.hero_id == heroId) method.hero_id = 0;
    }
    StoneBag& stones = session.state<StoneBag>();
    std::erase_if(stones.slots, [&](const StoneSlots& row) {
        if (row.heroId != heroId) return false;
        for (const PacketSubSkillSlot& slot : row.filled) stones.add(slot.modelID, 1);
        return true;
    });
}

void dismiss(Session& session, const Packet_C2S_HeroFireNtf& notice) {
    // The player's own character and the companion never leave.
    OwnedHero* hero = session.state<Roster>().find(notice.hero_id);
    if (!hero || hero->id == session.state<RoleRecord>().hero_id || hero->id == BEAUTY_HERO_ID) return;
    hero->recruited = false;
    hero->pos = NOT_IN_FORMATION;
    takeBackBelongings(session, hero->id);
    reportPotential(session);
}

void placeHero(Session& session, const Packet_C2S_HeroUpFormationNtf& notice) {
    if (OwnedHero* hero = session.state<Roster>().find(notice.hero_id)) hero->pos = notice.pos;
    reportPotential(session);
}

void takeDown(Session& session, const Packet_C2S_HeroDownFormationNtf& notice) {
    for (OwnedHero& hero : session.state<Roster>().heroes) {
        if (hero.pos == notice.pos) hero.pos = NOT_IN_FORMATION;
    }
    reportPotential(session);
}

void swapCells(Session& session, const Packet_C2S_ExchangeHeroPosNtf& notice) {
    for (OwnedHero& hero : session.state<Roster>().heroes) {
        if (hero.pos == notice.from_pos) {
            hero.pos = notice.to_pos;
        } else if (hero.pos == notice.to_pos) {
            hero.pos = notice.from_pos;
        }
    }
}

/// Five tokens make one of the next level, and one of the top level makes five of the level below.
bool tradeTokens(Inventory& bag, int level, ItemChangeList& changes) {
    const bool isTop = level == ORDER_TOKEN_LEVELS;
    if (!bag.take(tokenItem(level), isTop ? 1 : TOKENS_PER_EXCHANGE, changes)) return false;
    bag.give(tokenItem(isTop ? level - 1 : level + 1), isTop ? TOKENS_PER_EXCHANGE : 1, changes);
    return true;
}

void exchangeTokens(Session& session, const Packet_c2s_SuperHeroGroup_ExchangeToken& request) {
    auto& bag = session.state<Inventory>();
    Packet_s2c_SuperHeroGroup_Token_Result reply;
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) {
        ItemChangeList changes;
        if (tokenItem(level) != request.token_type || !tradeTokens(bag, level, changes)) continue;
        reportQuietly(session, changes);
        reply.result = TokenExchangeResult::Exchanged;
    }
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) reply.counts[level - 1] = bag.countOf(tokenItem(level));
    session.send(reply);
}

/// Notes what it has taken in the reply.
bool payUpgrade(Session& session, const HeroUpgrade& price, Packet_S2C_UpgradeHeroResult& reply) {
    auto& bag = session.state<Inventory>();
    reply.card_type = price.item;
    reply.card_count = std::min(bag.countOf(price.item), price.count);
    const int missing = price.count - reply.card_count;
    if (missing > 0 && reply.upgrade_type == HeroUpgradePayment::CardsOnly) return false;

    reply.need_golds = missing * g_items.at(price.item).buyGoldPrice;
    if (!session.state<RoleRecord>().payGold(reply.need_golds)) return false;
    return reply.card_count == 0 || bag.consumeModel(price.item, reply.card_count);
}

int innateSkillOf(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero ? hero->skill_id : 0;
}

/// The new form keeps the skills and their levels, its own innate skill in place of the old one's; the stones in the
/// skills' slots go back among the held ones.
void passSkills(Session& session, int from, int to) {
    const auto pass = [&](std::int32_t& heroId, std::int32_t& skillId) {
        if (heroId != from) return false;
        heroId = to;
        if (skillId == innateSkillOf(from)) skillId = innateSkillOf(to);
        return true;
    };
    for (LearntSkill& skill : session.state<LearntSkills>().skills) pass(skill.hero_id, skill.model_id);
    StoneBag& stones = session.state<StoneBag>();
    for (StoneSlots& row : stones.slots) {
        if (!pass(row.heroId, row.skillId)) continue;
        for (const PacketSubSkillSlot& slot : row.filled) stones.add(slot.modelID, 1);
        row.filled.clear();
    }
}

/// The new form wears the old one's heart method and trains in his slot.
void passCultivation(Session& session, int from, int to) {
    for (OwnedHeartMethod& method : session.state<HeartMethodBook>().methods) {
        if (method.hero_id == from) method.hero_id = to;
    }
    passTrainingSlot(session.role(), from, to);
}

constexpr int GOLD_UPGRADE_VIP_LEVEL = 5;

/// The prestige that the next form asks for, and the VIP level that buying the missing cards asks for.
bool qualifiesForUpgrade(const RoleRecord& role, const HeroUpgrade& next, HeroUpgradePayment payment) {
    if (role.prestige < next.prestige) return false;
    return payment == HeroUpgradePayment::CardsOnly || role.vip_level >= GOLD_UPGRADE_VIP_LEVEL;
}

void upgrade(Session& session, const Packet_C2S_UpgradeHero& request) {
    Packet_S2C_UpgradeHeroResult reply{request.from_hero_id, request.to_hero_id, request.upgrade_type};
    OwnedHero* hero = session.state<Roster>().find(request.from_hero_id);
    const std::optional<HeroUpgrade> next = hero ? g_heroes.at(hero->id).upgrade : std::nullopt;
    if (next && next->id == request.to_hero_id &&
        qualifiesForUpgrade(session.state<RoleRecord>(), *next, request.upgrade_type) &&
        payUpgrade(session, *next, reply)) {
        moveWornItems(session, hero->id, next->id);
        passSkills(session, hero->id, next->id);
        passCultivation(session, hero->id, next->id);
        hero->id = next->id;
        reply.result = UpgradeHeroResult::Upgraded;
    }
    session.send(reply);
    if (reply.result == UpgradeHeroResult::Upgraded) reportPotential(session);
}

const Feature heroes([](Sandbox& sandbox) {
    sandbox.on(invite);
    sandbox.on(recruitAgain);
    sandbox.on(dismiss);
    sandbox.on(placeHero);
    sandbox.on(takeDown);
    sandbox.on(swapCells);
    sandbox.on(exchangeTokens);
    sandbox.on(upgrade);
});

}  // namespace
}  // namespace ink::sandbox
