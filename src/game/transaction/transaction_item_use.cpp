#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/heroExperience.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/state/ChatBus.h"
#include "game/state/CrystalStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/EstateStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/state/TaskBoards.h"
#include "game/state/TowerStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_suitStone.h"
#include "game/toolkit/Messages.h"
#include "game/transaction/ItemUseReplies.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The replies to the items that give currencies, other items, heroes, skills and attempts.

void showGainTip(std::int64_t amount, std::string_view textKey) {
    showTipText(joinWords({"+ ", amount, commonText(textKey)}));
}

void updateHeroLevelAndExperience(std::int64_t exp, int heroId, bool told) {
    OwnedHero* hero = findOwnedHero(heroId);
    if (!hero) return;
    const LevelAndExp reached = getUpLevel({hero->level, hero->exp}, exp, g_leadHero.level);
    const double levels = saturatingDifference(reached.level, std::exchange(hero->level, reached.level));
    hero->exp = reached.exp;
    heroesChanged.emit();
    if (!told) return;

    const HeroConfig* row = g_heroes.find(heroId);
    if (levels == 0 || !row) return showGainTip(exp, "general.text.exp");
    showGrowthTips(levels * row->growinglife, levels * row->growingatk, levels * row->growingdef);
}

void transaction_UseItemResult(const Packet_S2C_UseItemResult& gain) {
    // An answer to no use tells nothing.
    const auto use = answerUse(ItemType::Consumable);
    if (!use) return;
    if (gain.result != ItemResult::RESULT_OK) {
        if (use->told) raiseTipText(commonText("B_17"), {255, 255, 153});
        return;
    }
    const auto tipGain = [told = use->told](std::int64_t amount, std::string_view textKey) {
        if (told) showGainTip(amount, textKey);
    };

    if (gain.exp != 0) {
        updateHeroLevelAndExperience(gain.exp, use->heroId, use->told);
        experienceItemUsed.emit();
    } else if (gain.money != 0) {
        setMoney(g_leadHero.money + gain.money);
        tipGain(gain.money, "general.tip.money");
    } else if (gain.gold != 0) {
        setGold(g_leadHero.golds + gain.gold);
        tipGain(gain.gold, "general.tip.gold");
    } else if (gain.stamina != 0) {
        g_leadHero.stamina_cur = std::min(saturatingAdd(g_leadHero.stamina_cur, gain.stamina), g_leadHero.stamina_max);
        updateStamina();
        tipGain(gain.stamina, "general.tip.stamina");
    } else if (gain.ant != 0) {
        g_leadHero.antecedents = saturatingAdd(g_leadHero.antecedents, gain.ant);
        updateTotalAntecedents();
        if (use->told) showTip("R_71", fmt::format("+ {}", gain.ant));
    }
    useUp(*use);
}

void transaction_OpenItemResult(const Packet_S2C_OpenItemResult& reply) {
    if (const auto use = takeUse(ItemType::RandomBox, reply.result)) useUp(*use);
}

void transaction_ItemExchangeResult(const Packet_S2C_ItemExchangeResult& reply) {
    if (const auto use = takeUse(ItemType::Exchangeable, reply.result)) useUp(*use);
}

void transaction_OpenInviteHeroItemResult(const Packet_S2C_OpenInviteHeroItemResult& reply) {
    // A hero invited once the player gave up waiting joins, and is welcomed over nothing: the hero window that used the
    // letter has gone on, perhaps to another hero, and stays as it is.
    const auto use = takeUse(ItemType::HeroInvitation, reply.result);
    if (!use) return;
    // The letter is spent when the server has invited the hero, not when it is sent: a refused one stays in the bag,
    // as it stays on the server.
    useUp(*use);
    const int heroId = use->model().inviteHeroID.value_or(0);
    // A hero that the tables do not know joins nobody.
    g_heroes.at(heroId);

    allHeros.push_back({.id = heroId});
    learnInnateSkill(heroId);
    heroesChanged.emit();
    if (recruitedHeroCount() < MAX_COUNT_RECRUITE_HEROES) send(Packet_C2S_HeroRecruit{.hero_id = heroId});
    heroInvited.emit(heroId, use->waitedFor ? use->asker : Asker{});
}

void transaction_SkillBookStudyResult(const Packet_S2C_SkillBookStudyResult& learnt) {
    const auto use = answerUse(ItemType::SkillBook);
    // The answer has no failure form, so it always books the skill; but a hero knows a skill once, and every lookup
    // takes the first entry, so a second entry for the same pair would only show the skill twice in the list.
    if (!findLearntSkill(learnt.hero_id, learnt.skill_id)) {
        allSkillInfo.push_back(
            {.model_id = learnt.skill_id, .hero_id = learnt.hero_id, .learn_time = learnt.learn_time});
        // Only the new skill: another of the hero's skills whose slots the server did not send stays as it is.
        openSubSkillSlots(learnt.hero_id, learnt.skill_id);
    }
    if (!use) return;

    // A book is studied with no busy indicator, so no wait gives up on it: the skill learnt is told whenever its
    // answer comes, over the bag that used it too.
    const auto* skill = g_skillconfig.find(learnt.skill_id);
    showTipText(
        joinWords({commonText("general.tip.kunfu"), skill ? skill->name : "", commonText("general.tip.studysuccess")}));
    useUp(*use);
    postNotice(ChatChannel::CC_SYSTEM,
               markupText("NOTICE_USE_SKILL_BOOK", summarizeHero(learnt.hero_id).name, use->model().itemName));
    skillBookStudied.emit();
}

// The bag and the tower tell of a stone only while they are open: one answered once the player gave up waiting tips
// nothing, over the screen that used it or over another he went on to.
void transaction_UseAddTowerAtkItemResult(const Packet_S2C_UseAddTowerAtkItemResult& reply) {
    const auto use = answerUse(ItemType::TowerStone);
    if (!use) return;
    if (reply.result != ItemResult::RESULT_OK) {
        if (use->waitedFor) raiseTip("tower.label.useItemFailed");
        return;
    }
    useUp(*use);
    if (g_towerInfo) g_towerInfo->rest_count = saturatingAdd(g_towerInfo->rest_count, use->count);
    towerStoneUsed.emit();
    if (use->tipsGain && use->waitedFor) showTipText(joinWords({commonText("tower.atk.add"), "+", use->count}));
}

void transaction_UseAddStoneItemResult(const Packet_S2C_UseAddStoneItemResult& reply) {
    const auto use = takeUse(ItemType::SuitStonePack, reply.result);
    if (!use) return;
    useUp(*use);
    send(Packet_C2S_SuitStoneGetAll{});
    if (!use->told) return;

    const ItemObtainEntry* gift = use->model().obtain.find(0);
    if (const SuitStoneConfig* stone = gift ? g_suitStone->stones.find(gift->id) : nullptr)
        showTipText(
            joinWords({commonText("common.label.getReward"), fmt::format("{} * {}", stone->name, gift->count)}));
}

void transaction_UseAddCrystalItemResult(const Packet_S2C_UseAddCrystalItemResult& reply) {
    const auto use = takeUse(ItemType::CrystalPack, reply.result);
    if (!use) return;
    useUp(*use);
    const ItemObtainEntry* gift = use->model().obtain.find(0);
    if (!gift) return;
    if (use->told) {
        updateCrystalByID(gift->id, gift->count * use->count);
    } else {
        bookCrystalByID(gift->id, gift->count * use->count);
    }
}

void transaction_UseDailyTaskItemResult(const Packet_S2C_UseDailyTaskItemResult& reply) {
    // An answer to no use adds no tasks and tells nothing.
    const auto use = answerUse(ItemType::DailyTask);
    if (!use) return;
    if (reply.result == ItemResult::RESULT_FAILED && use->told) raiseTip("B_17");
    if (reply.result != ItemResult::RESULT_OK) return;
    dailyTaskData.left = reply.left_count;
    // The tracker's shortcut and the task panel show the tasks left.
    taskBoardsChanged.emit();
    if (use->told) showTip("RESULT_2348_0");
}

void transaction_EstateServantCardUpdate(const Packet_s2c_EstateServantCardUpdate& reply) {
    const auto use = takeUse(ItemType::ServantCard, reply.result == EstateResult::ESTATE_OK);
    if (!use) return;
    useUp(*use);
    // The own estate's ground, shown under the bag, follows the servant's new level.
    EstateInfo.servantLvl = reply.servantLvl;
    estateChanged.emit();
    if (use->told) showTip("MOUNTAIN_VILLA_154");
}

void transaction_DriftWarUseTicket(const Packet_S2C_DriftWarUseTicket& reply) {
    const auto use = takeUse(ItemType::DriftTicket, reply.result);
    if (!use) return;
    updateItemCount(use->itemId, reply.use_count);
    g_leadHero.drift_rest_income = saturatingAdd(g_leadHero.drift_rest_income, reply.add_times);
    if (use->told) showTipText(joinWords({commonText("ticket.use.success"), "+", reply.add_times}));
}

const Handlers handlers{transaction_UseItemResult,          transaction_OpenItemResult,
                        transaction_ItemExchangeResult,     transaction_OpenInviteHeroItemResult,
                        transaction_SkillBookStudyResult,   transaction_UseAddTowerAtkItemResult,
                        transaction_UseAddStoneItemResult,  transaction_UseAddCrystalItemResult,
                        transaction_UseDailyTaskItemResult, transaction_EstateServantCardUpdate,
                        transaction_DriftWarUseTicket};

}  // namespace

}  // namespace ink
