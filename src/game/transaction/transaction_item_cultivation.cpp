#include <algorithm>
#include <string>
#include <vector>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/formulas/pets.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/state/ChatBus.h"
#include "game/state/FashionStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_innerforce.h"
#include "game/tables/xml_pet_suit.h"
#include "game/toolkit/Messages.h"
#include "game/transaction/ItemUseReplies.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

// The replies to the items that make the heroes stronger: pets, costumes, pills, heart methods and god weapons.

/// What a new pet adds to life, attack and defence.
constexpr int NEW_PET_BONUS = 150;

/// By result code, from 1.
const List<std::string_view> COSTUME_FAILURES{"USE_FASHION_ITEM_1", "USE_FASHION_ITEM_2"};
const List<std::string_view> GOD_WEAPON_FAILURES{"B_17", "FASHION_ERROR_2", "RESULT_2347_3"};

/// By `WashAttribute`.
const List<AttrId, 0> PILL_ATTRIBUTES{ATTR_GROW_ATK,  ATTR_GROW_DEF, ATTR_GROW_LIFE, ATTR_CRIT,
                                      ATTR_CRIT_HURT, ATTR_EVADE,    ATTR_BACK};

void showFailure(const List<std::string_view>& textKeys, ItemResult result, bool told) {
    const std::string_view* key = textKeys.find(static_cast<int>(result));
    if (key && told) raiseTip(*key);
}

// An answer to no use, such as one that outlives a new login, tells nothing, not even a refusal. One that comes once
// the player gave up waiting is booked, and told only if the window that used the item has closed since.

void transaction_UsePetItemResult(const Packet_S2C_UsePetItemResult& reply) {
    const auto use = answerUse(ItemType::PetEgg);
    if (!use) return;
    if (reply.result != ItemResult::RESULT_OK) {
        if (use->told) raiseTip("fail.use.petitem");
        return;
    }

    g_leadHero.pet_suit_id = 0;
    g_leadHero.pet_id = COMBAT_PET_ID;
    g_leadHero.pet_lvl = 1;
    bookFigurePet(g_leadHero.roleid, g_leadHero.pet_id, g_leadHero.pet_lvl);
    send(Packet_c2s_PetQueryInfo{});
    useUp(*use);
    if (!use->told) return;
    showTip("got.pet.success");
    showGrowthTips(NEW_PET_BONUS, NEW_PET_BONUS, NEW_PET_BONUS);
}

void transaction_UsePetSuitItemResult(const Packet_S2C_UsePetSuitItemResult& reply) {
    const auto use = answerUse(ItemType::PetCostume);
    if (!use) return;
    if (reply.result != ItemResult::RESULT_OK) {
        if (use->told) raiseTip("R_55");
        return;
    }
    send(Packet_c2s_PetSuitInfo{});
    useUp(*use);
    if (!use->told) return;

    const int level = reply.suit_lvl;
    const std::string name = '"' + use->model().itemName + '"';
    showTipText(level == 1 ? joinWords({commonText("got.suit.pet"), name}) : commonText("R_89", name, level));
    const PetSuitConfig* suit = g_rewardSuit.find(use->model().petSuitId.value_or(0));
    if (!suit) return;
    for (const auto& [type, gain] : petSuitLevelUpGains(*suit, level))
        InkTipLayer::sharedTip().showColorLabel(
            {{attrName(type), Color::YELLOW}, {" + " + formatWhole(gain), Color::GREEN}});
}

void transaction_UseFashionItemResult(const Packet_S2C_UseFashionItemResult& reply) {
    const auto use = answerUse(ItemType::Costume);
    if (!use) return;
    if (reply.result != ItemResult::RESULT_OK) return showFailure(COSTUME_FAILURES, reply.result, use->told);
    if (use->told) showTip("FASHION_4", use->model().itemName);

    const int id = use->model().fashionId.value_or(0);
    FashionState gained{.fashion_id = id, .expire_time = g_fashion.at(id).time, .time_stamp = Clock::seconds()};
    const auto owned = std::ranges::find(g_fashionInfo, id, &FashionState::fashion_id);
    if (owned == g_fashionInfo.end()) {
        g_fashionInfo.push_back(gained);
    } else {
        // The costume's time starts again; one that is worn stays on, as it does on the server.
        if (owned->state == FashionWear::Worn) gained.state = FashionWear::Worn;
        *owned = gained;
    }
    fashionsChanged.emit();
}

/// "Attack +2% +30"; empty for no gain.
std::string describeGain(AttrId type, const UseGain* each, int count) {
    if (!each || (each->percent == 0 && each->value == 0)) return {};
    std::string text = attrName(type);
    if (each->percent != 0) text += fmt::format(" +{}%", std::int64_t{each->percent} * count);
    if (each->value != 0) text += fmt::format(" +{}", std::int64_t{each->value} * count);
    return text;
}

void bookLimitedUse(const AnsweredUse& use, std::vector<ItemUseLimit>& limits, const std::string& gains) {
    // The gain is measured around the use itself, on the hero who took it: a record of whatever sums were last worked
    // out would tell another hero's difference once the panel or a popup had summed that one in between.
    const AttrMap before = getHeroPropertyByID(g_leadHero.hero_id).attrs;
    const auto limit = std::ranges::find(limits, use.modelId, &ItemUseLimit::item_id);
    if (limit != limits.end()) limit->count_limit = saturatingDifference(limit->count_limit, use.count);
    heroesChanged.emit();
    postNotice(ChatChannel::CC_SYSTEM, joinMarkup({markupText("WASH_4", use.count, use.model().itemName), gains}));

    if (use.heroId != g_leadHero.hero_id) return;
    AttrMap change = getHeroPropertyByID(g_leadHero.hero_id).attrs;
    addAttrs(change, before, -1);
    // The hero page shows the gain while the player waits there: once he gave up waiting, he has gone on.
    leadHeroAttrsRaised.emit(change, use.waitedFor ? use.asker : Asker{});
}

void transaction_UseXisuidanItemResult(const Packet_S2C_UseXisuidanItemResult& reply) {
    const auto use = takeUse(ItemType::MarrowPill, reply.result);
    if (!use) return;

    // The gains follow each other with no mark between them; Vietnamese still writes its words apart.
    std::vector<std::string> gains;
    if (const MarrowWash* pill = g_innerforce->wash.find(use->modelId)) {
        for (int attribute = 0; attribute < PILL_ATTRIBUTES.size(); ++attribute)
            gains.push_back(describeGain(PILL_ATTRIBUTES.at(attribute), pill->attries.find(attribute), use->count));
    }
    bookLimitedUse(*use, g_leadHero.xisui, joinWordsOf(std::move(gains)));
}

void transaction_UseZhuguoItemResult(const Packet_S2C_UseZhuguoItemResult& reply) {
    const auto use = takeUse(ItemType::PetFruit, reply.result);
    if (!use) return;

    std::vector<std::string> gains;
    if (const PetFruit* fruit = g_combatPet->fruit.find(use->modelId)) {
        for (const AttrId type : {ATTR_ATK, ATTR_DEF, ATTR_LIFE}) {
            gains.push_back(describeGain(type, fruit->attries.find(type), use->count));
            if (!gains.back().empty() && type != ATTR_LIFE) gains.emplace_back(",");
        }
    }
    bookLimitedUse(*use, g_leadHero.Zhuguo, joinWordsOf(std::move(gains)));
}

void transaction_XinFa_Add(const Packet_s2c_XinFa_Add& reply) {
    const bool isNew = reply.result == HeartMethodAddResult::Learnt;
    // The server spends the item whatever it answers, and names it in every answer.
    updateItemCount(reply.xinfa_equip_id, 1);
    const auto use = takeUse(ItemType::HeartMethod, isNew || reply.result == HeartMethodAddResult::AlreadyKnown);
    if (!use) return;

    const int methodId = heartMethodTaughtBy(use->modelId).value();
    const HeartMethodConfig& method = g_xinfa->at(methodId);
    if (isNew) {
        ownedHeartMethods.push_back({.id = methodId, .lvl = 1});
        if (use->told) showTipText(joinWords({commonText("tip.already.study"), method.name}));
        return;
    }
    g_leadHero.xiuwei = saturatingAdd(g_leadHero.xiuwei, method.price);
    updateTotalXiuwei();
    if (use->told) showTipText(joinWords({"+", method.price, commonText("tip.xiuwei.text")}));
}

void transaction_UseGodWeaponItemResult(const Packet_S2C_UseGodWeaponItemResult& reply) {
    const auto use = answerUse(ItemType::GodWeapon);
    if (!use) return;
    if (reply.result != ItemResult::RESULT_OK) return showFailure(GOD_WEAPON_FAILURES, reply.result, use->told);
    if (use->told) showTip("B_16");
    send(c2S_QueryGodWeapon{});
}

const Handlers handlers{transaction_UsePetItemResult,      transaction_UsePetSuitItemResult,
                        transaction_UseFashionItemResult,  transaction_UseXisuidanItemResult,
                        transaction_UseZhuguoItemResult,   transaction_XinFa_Add,
                        transaction_UseGodWeaponItemResult};

}  // namespace

}  // namespace ink
