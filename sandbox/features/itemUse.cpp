#include <algorithm>

#include "game/formulas/PartyTypes.h"
#include "game/formulas/dailyTasks.h"
#include "game/formulas/heartMethods.h"
#include "game/formulas/heroExperience.h"
#include "game/formulas/suitStones.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "platform/base/Clock.h"
#include "sandbox/Adornments.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Estate.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Skills.h"
#include "sandbox/SuitStones.h"
#include "sandbox/Tower.h"

namespace ink::sandbox {
namespace {

constexpr int PIECES_PER_EXCHANGE = 3;
/// Cards raise the servant past the levels that money buys, up to this one.
constexpr int TOP_CARD_SERVANT_LEVEL = 18;
/// The drift's attempts that tickets fill up to.
constexpr int MOST_DRIFT_INCOMES = 10;

/// Who lowers the client's stack.
enum class LoweredBy { Client, Server };

/// Takes pieces of a stack and gives its model id; 0 when there are too few.
int spend(Session& session, std::int64_t itemId, int count, LoweredBy by = LoweredBy::Client) {
    auto& inventory = session.state<Inventory>();
    const ItemInstance* item = inventory.find(itemId);
    if (!item) return 0;
    const int modelId = item->model_id;
    ItemChangeList changes;
    if (!inventory.takeById(itemId, count, changes)) return 0;
    if (by == LoweredBy::Server) reportQuietly(session, changes);
    return modelId;
}

ItemResult verdict(bool done) {
    return done ? ItemResult::RESULT_OK : ItemResult::RESULT_FAILED;
}

void useConsumable(Session& session, const Packet_C2S_UseItem& request) {
    const ItemConfig* model = g_items.find(spend(session, request.item_id, request.count));
    if (!model) return session.send(Packet_S2C_UseItemResult{verdict(false)});

    const auto total = [&](std::optional<int> each) { return each.value_or(0) * request.count; };
    const Packet_S2C_UseItemResult gain{.exp = total(model->afterusingobtainedexp),
                                        .money = total(model->afterusingobtainedmoney),
                                        .gold = total(model->afterusingobtainedgold),
                                        .stamina = static_cast<std::int16_t>(total(model->afterusingobtainedstamina))};
    auto& role = session.state<RoleRecord>();
    grantReward(session, {.money = static_cast<double>(gain.money), .gold = static_cast<double>(gain.gold)});
    role.stamina_cur = std::min(role.stamina_cur + gain.stamina, role.stamina_max);
    if (OwnedHero* hero = session.state<Roster>().find(request.hero_id)) {
        const LevelAndExp reached = getUpLevel({hero->level, hero->exp}, gain.exp, role.level);
        hero->level = reached.level;
        hero->exp = reached.exp;
    }
    session.send(gain);
    reportPotential(session);
}

/// A fixed box holds all of its entries. A random one yields them in turn.
template <typename Request>
void openBoxes(Session& session, const Request& request) {
    const int boxModel = spend(session, request.item_id, request.count);
    const ItemConfig* box = g_items.find(boxModel);
    Packet_S2C_OpenItemResult reply{verdict(box != nullptr)};
    if (!box) return session.send(reply);

    std::vector<ItemGift> gifts;
    std::vector<GoodThing> finds;
    // The chat line of what the box gave; a quality of 0 names the box in its own.
    Packet_s2c_GetRewardNtf told{.reward_type = RewardSource::OpenedItem,
                                 .opened = OpenedItem{.item = {request.count, boxModel, 0}}};
    const int kinds = box->obtain.size();
    for (int place = 0; place < kinds; ++place) {
        const ItemObtainEntry& entry = box->obtain.at(place);
        const int times =
            box->itemType == ItemType::FixedBox ? request.count : (request.count + kinds - 1 - place) / kinds;
        if (times == 0 || !g_items.find(entry.id)) continue;
        gifts.push_back({entry.id, entry.count * times});
        reply.obtain_item.push_back({entry.id, entry.count * times});
        told.reward.items.push_back({entry.count * times, entry.id, g_items.find(entry.id)->quality});
        if (entry.needbroadcast != 0)
            finds.push_back({GoodThing::Kind::Item, entry.id, std::int64_t{entry.count} * times, entry.quality});
    }
    session.send(reply);
    giveItems(session, gifts);
    session.send(told);
    if (box->itemType == ItemType::RandomBox) announceGoodThings(session, boxModel, finds);
}

void exchange(Session& session, const Packet_C2S_ItemExchange& request) {
    const ItemConfig* model = g_items.find(spend(session, request.item_id, request.ex_count));
    if (!model) return session.send(Packet_S2C_ItemExchangeResult{verdict(false)});
    const auto made = static_cast<std::int16_t>(request.ex_count / PIECES_PER_EXCHANGE);
    session.send(Packet_S2C_ItemExchangeResult{verdict(true), model->exchangeItemID, made});
    giveItem(session, model->exchangeItemID, made);
}

/// A hero who is in the roster already, recruited or not, is not invited again, and the letter stays.
void invite(Session& session, const Packet_C2S_OpenInviteHeroItem& request) {
    const ItemInstance* held = session.state<Inventory>().find(request.item_id);
    const ItemConfig* letter = held ? g_items.find(held->model_id) : nullptr;
    auto& roster = session.state<Roster>();
    const int heroId = letter ? letter->inviteHeroID.value_or(0) : 0;
    const bool invited = heroId != 0 && !roster.find(heroId) && spend(session, request.item_id, 1) != 0;
    if (invited) roster.heroes.push_back({.id = heroId});
    session.send(Packet_S2C_OpenInviteHeroItemResult{verdict(invited)});
}

bool fitsTheSect(const ItemConfig& book, int heroId) {
    if (book.partyrestrict.value_or(EVERY_PARTY) == EVERY_PARTY) return true;
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero && hero->party != ALL_PARTY_TYPES && book.admitsParty(hero->party);
}

/// A book of the bag, for a hero of the roster of a sect that it fits and who does not know its skill yet. The answer
/// has no refusal: a study refused is left unanswered, and the book kept.
void study(Session& session, const Packet_C2S_SkillBookStudy& request) {
    const ItemInstance* item = session.state<Inventory>().find(request.skill_book_id);
    const ItemConfig* book = item ? g_items.find(item->model_id) : nullptr;
    const bool learns = book && book->itemType == ItemType::SkillBook && item->isInBag() &&
                        session.state<Roster>().find(request.hero_id) && fitsTheSect(*book, request.hero_id) &&
                        !session.state<LearntSkills>().find(request.hero_id, book->skillID);
    if (!learns || spend(session, request.skill_book_id, 1) == 0) return;
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    session.state<LearntSkills>().learn(request.hero_id, book->skillID, now);
    session.send(Packet_S2C_SkillBookStudyResult{request.hero_id, book->skillID, now});
}

void learnHeartMethod(Session& session, const Packet_c2s_XinFa_Add& request) {
    using enum HeartMethodAddResult;
    const int modelId = spend(session, request.xinfa_equip_id, 1);
    const std::optional<int> method = heartMethodTaughtBy(modelId);
    if (!method) return session.send(Packet_s2c_XinFa_Add{Failed, request.xinfa_equip_id});

    const bool isNew = session.state<HeartMethodBook>().learn(*method);
    if (!isNew) session.state<RoleRecord>().xiuwei += g_xinfa->at(*method).price;
    session.send(Packet_s2c_XinFa_Add{isNew ? Learnt : AlreadyKnown, request.xinfa_equip_id});
}

/// Tickets fill the attempts up to the most, and no further: the reply tells how many were used.
void useTicket(Session& session, const Packet_C2S_DriftWarUseTicket& request) {
    auto& record = session.state<RoleRecord>();
    const int used = std::min(request.count, MOST_DRIFT_INCOMES - record.drift_rest_income);
    if (used <= 0 || spend(session, request.item_id, used) == 0) {
        return session.send(Packet_S2C_DriftWarUseTicket{verdict(false)});
    }
    record.drift_rest_income += used;
    session.send(Packet_S2C_DriftWarUseTicket{verdict(true), used, used});
}

void raiseServant(Session& session, const Packet_C2S_EstateServantCardUpdate& request) {
    const auto& items = session.state<Inventory>().items;
    const auto card = std::ranges::find(items, request.item_id,
                                        [](const ItemInstance& item) { return static_cast<std::int32_t>(item.id); });
    const std::int64_t id = card == items.end() ? 0 : card->id;
    auto& record = session.state<EstateRecord>();
    const auto refuse = [&](EstateResult refusal) {
        session.send(Packet_s2c_EstateServantCardUpdate{refusal, id, record.servantLvl});
    };
    // A servant at the cards' top level keeps the card.
    if (record.servantLvl >= TOP_CARD_SERVANT_LEVEL) return refuse(EstateResult::ESTATE_ERR_SERVANT_LEVEL_LIMIT);
    if (spend(session, id, 1) == 0) return refuse(EstateResult::ESTATE_ERR_NO_ITEM);
    const ItemInstance* left = session.state<Inventory>().find(id);
    session.send(Packet_s2c_EstateServantCardUpdate{EstateResult::ESTATE_OK, id, ++record.servantLvl,
                                                    static_cast<std::uint32_t>(left ? left->count : 0)});
}

/// A model with uses left takes no more than those; one without an entry has no limit.
template <typename Request, typename Reply, auto LIMITS>
void useLimited(Session& session, const Request& request) {
    const ItemInstance* held = session.state<Inventory>().find(request.item_id);
    auto& limits = session.state<RoleRecord>().*LIMITS;
    const auto limit = std::ranges::find(limits, held ? held->model_id : 0, &ItemUseLimit::item_id);
    if (limit != limits.end() && limit->count_limit < request.count) return session.send(Reply{verdict(false)});
    const int modelId = spend(session, request.item_id, request.count, LoweredBy::Server);
    if (modelId != 0 && limit != limits.end()) limit->count_limit -= request.count;
    session.send(Reply{verdict(modelId != 0)});
}

/// The request does not say which item it means: the one that adds tasks is the task order, and the tasks that it adds
/// are the board's, whose count the reply tells.
void addDailyTask(Session& session, const Packet_C2S_UseDailyTaskItem& request) {
    if (!takeItem(session, DAILY_TASK_ORDER, request.count)) {
        return session.send(Packet_S2C_UseDailyTaskItemResult{verdict(false)});
    }
    session.send(Packet_S2C_UseDailyTaskItemResult{verdict(true), session.state<DailyBoard>().left += request.count});
}

/// A stone adds to the tower's attacks, unless they are full: then it stays in the bag.
void useTowerStone(Session& session, const Packet_C2S_UseAddTowerAtkItem& request) {
    const ItemInstance* stone = session.state<Inventory>().find(request.item_id);
    const bool used = stone && stone->count >= request.count && addTowerAttacks(session, request.count) &&
                      spend(session, request.item_id, request.count) != 0;
    session.send(Packet_S2C_UseAddTowerAtkItemResult{verdict(used)});
}

/// A costume that is owned for ever is not given again, and its item stays.
void useCostume(Session& session, const Packet_C2S_UseFashionItem& request) {
    constexpr auto OWNED_FOR_EVER = ItemResult{2};
    const ItemInstance* held = session.state<Inventory>().find(request.item_id);
    const ItemConfig* costume = held ? g_items.find(held->model_id) : nullptr;
    auto& wardrobe = session.state<Wardrobe>();
    const FashionState* owned = costume && costume->fashionId ? wardrobe.find(*costume->fashionId) : nullptr;
    if (owned && owned->state != FashionWear::NotOwned && owned->expire_time < 0) {
        return session.send(Packet_S2C_UseFashionItemResult{OWNED_FOR_EVER});
    }
    const ItemConfig* model = g_items.find(spend(session, request.item_id, 1, LoweredBy::Server));
    if (model && model->fashionId) wardrobe.give(*model->fashionId);
    session.send(Packet_S2C_UseFashionItemResult{verdict(model != nullptr)});
}

/// The pack's stones, at the first level, join the loose ones that the stone list gives next.
void useStonePack(Session& session, const Packet_C2S_UseAddStoneItem& request) {
    const ItemConfig* model = g_items.find(spend(session, request.item_id, request.count));
    const ItemObtainEntry* gift = model ? model->obtain.find(0) : nullptr;
    if (gift)
        addStones(session.state<StoneHoard>().loose, SuitStoneId::fromModel(gift->id), gift->count * request.count);
    session.send(Packet_S2C_UseAddStoneItemResult{verdict(model != nullptr)});
}

/// The client adds the pack's crystals by itself.
void useCrystalPack(Session& session, const Packet_C2S_UseAddCrystalItem& request) {
    const ItemConfig* model = g_items.find(spend(session, request.item_id, request.count));
    if (const ItemObtainEntry* gift = model ? model->obtain.find(0) : nullptr)
        session.state<StoneHoard>().crystals[gift->id] += gift->count * request.count;
    session.send(Packet_S2C_UseAddCrystalItemResult{verdict(model != nullptr)});
}

const Feature itemUse([](Sandbox& sandbox) {
    sandbox.on(useConsumable);
    sandbox.on(openBoxes<Packet_C2S_OpenItem>);
    sandbox.on(openBoxes<Packet_C2S_OpenChestItem>);
    sandbox.on(exchange);
    sandbox.on(invite);
    sandbox.on(study);
    sandbox.on(learnHeartMethod);
    sandbox.on(useTicket);
    sandbox.on(raiseServant);
    sandbox.on(addDailyTask);
    sandbox.on(useLimited<Packet_C2S_UseXisuidanItem, Packet_S2C_UseXisuidanItemResult, &LeadRole::xisui>);
    sandbox.on(useLimited<Packet_C2S_UseZhuguoItem, Packet_S2C_UseZhuguoItemResult, &LeadRole::Zhuguo>);
    sandbox.on(useTowerStone);
    sandbox.on(useStonePack);
    sandbox.on(useCrystalPack);
    sandbox.on(useCostume);
});

}  // namespace
}  // namespace ink::sandbox
