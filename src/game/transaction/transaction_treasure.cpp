#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GangStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/WarFieldStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_gang.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The treasure war's record follows the server whether or not its battlefield is open. A notice that comes before
// the first query's reply starts a record of its own, with no treasure held or applied for.

/// The treasure's gang technology has the id of the treasure plus this.
constexpr int TECHNOLOGY_OF_TREASURE = 4;
constexpr int MOST_TREASURE_APPLY_TIP = 7;
constexpr std::int8_t GANG_NOT_READY = 15;

TreasureWarInfo& treasureWar() {
    if (!g_treasureWarInfo) g_treasureWarInfo.emplace();
    return *g_treasureWarInfo;
}

/// A record that replaces the held one: the treasures and the battlefield as joined stay.
TreasureWarInfo replacement(int state, std::int64_t countDown) {
    TreasureWarInfo next;
    next.state = state;
    next.count_down = Countdown::startingNow(countDown);
    if (g_treasureWarInfo) {
        next.treasure_id = g_treasureWarInfo->treasure_id;
        next.apply_id = g_treasureWarInfo->apply_id;
        next.joined = std::move(g_treasureWarInfo->joined);
    }
    return next;
}

std::string clockLeft() {
    return dateFormate(g_treasureWarInfo ? g_treasureWarInfo->count_down.left() : 0);
}

void post(const Markup& line) {
    postNotice(ChatChannel::Gang, line);
}

void markWar(bool on) {
    updateBtnAction(BTN_TREASUREWAR, on);
}

void transaction_TreasureWarApplyResult(const Packet_S2C_TreasureWarApplyResult& reply) {
    // An answer to no application tells nothing. No indicator holds the player while the application waits, so its
    // answer is told wherever he has gone since, also once he has closed the guard's panel.
    if (!treasureWarApplications.take()) return;
    if (reply.result >= 0 && reply.result <= MOST_TREASURE_APPLY_TIP)
        return raiseTipText(numberedText("treasure.enter.tip", reply.result));
    if (reply.result == GANG_NOT_READY) raiseTip("BATTLE_FOR_TREASURE_34");
}

void transaction_TreasureWarApplyNtf(const Packet_S2C_TreasureWarApplyNtf& notice) {
    TreasureWarInfo& war = treasureWar();
    war.count_down = Countdown::startingNow(notice.count_down);
    war.state = WAR_APPLYING;
    war.apply_id = notice.treasure_id;
    markWar(true);
    post(markupText("treasure.apply.tip", "", clockLeft()));
    updateBtnCDState();
    gangWarsChanged.emit();
}

void transaction_TreasureWarReadyNtf(const Packet_S2C_TreasureWarReadyNtf& notice) {
    g_treasureWarInfo = replacement(WAR_READY, notice.count_down);
    markWar(true);
    post(markupText("treasure.fight.ready", "", clockLeft()));
    gangWarsChanged.emit();
}

void transaction_TreasureWarQueryResult(const Packet_S2C_TreasureWarQueryResult& reply) {
    TreasureWarInfo next = replacement(reply.state, reply.count_down);
    next.treasure_id = reply.treasure_id;
    next.apply_id = reply.apply_id;
    g_treasureWarInfo = std::move(next);
    markWar(reply.state >= WAR_APPLYING && reply.state <= WAR_FIGHTING);
    if (g_treasureWarInfo->count_down.isRunning()) {
        if (reply.state == WAR_APPLYING) post(markupText("treasure.fight.tip", "", clockLeft()));
        if (reply.state == WAR_READY) post(markupText("treasure.fight.ready", "", clockLeft()));
        if (reply.state == WAR_FIGHTING) post(markupText("treasure.fight.start"));
    }
    gangWarsChanged.emit();
}

void transaction_TreasureWarJoinResult(const Packet_S2C_TreasureWarJoinResult& reply) {
    // Refused or not, the answer is its own request's.
    treasureWarJoinAnswered = treasureWarJoins.take();
    if (!reply.snapshot) return;
    TreasureWarInfo& war = treasureWar();
    war.state = reply.snapshot->state;
    war.count_down = Countdown::startingNow(reply.snapshot->count_down);
    war.joined = reply.snapshot;
    gangWarsChanged.emit();
}

void transaction_TreasureWarStartNtf(const Packet_S2C_TreasureWarStartNtf& notice) {
    TreasureWarInfo& war = treasureWar();
    war.count_down = Countdown::startingNow(notice.count_down);
    war.state = WAR_FIGHTING;
    markWar(true);
    post(markupText("treasure.fight.start"));
    raiseTip("treasure.fight.start");
    gangWarsChanged.emit();
}

bool gangHasTechnology(int technology) {
    // A record of a gang the player has left tells nothing of the gang that won.
    const GangRecord* own = ownGang();
    if (!own) return false;
    const auto& levels = own->kSkillsLevel;
    const auto level = levels.find(technology);
    return level != levels.end() && level->second != 0;
}

/// Tells the gang of a technology that the won treasure opens, and asks for the technologies again.
void noteTechnology(int treasure) {
    const int technology = treasure + TECHNOLOGY_OF_TREASURE;
    if (!gangHasTechnology(technology)) {
        // A technology that the rules lack has no name to tell; its levels are still asked for.
        if (const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(technology)) {
            post(markupText("GANG_RESULT_102", skill->sName));
        }
    }
    send(Packet_c2s_GetSkillInfos{});
}

void transaction_TreasureWarEndNtf(const Packet_S2C_TreasureWarEndNtf& notice) {
    TreasureWarInfo next = replacement(WAR_ENDED, 0);
    next.result = notice.result;
    g_treasureWarInfo = std::move(next);
    markWar(false);
    if (notice.result == WarOutcome::Won) {
        post(markupText("treasure.fight.successed"));
        g_treasureWarInfo->treasure_id = g_treasureWarInfo->apply_id;
        noteTechnology(g_treasureWarInfo->apply_id);
    } else {
        post(markupText("treasure.fight.failed"));
    }
    gangWarsChanged.emit();
}

void transaction_TreasureWarQueryRewardResult(const Packet_S2C_TreasureWarQueryRewardResult& reply) {
    if (reply.result != WarRewardState::Waiting) return;
    g_treasurewar_reward = RewardBundle{.money = static_cast<double>(reply.money), .gangContri = reply.gangContri};
    updateBtnAction(BTN_TREASUREREWARD, true);
}

void transaction_TreasureWarRevRewardResult(const Packet_S2C_TreasureWarRevRewardResult& reply) {
    const bool waitedFor = treasureWarRewardClaims.isWaiting();
    const std::optional<Asker> claim = treasureWarRewardClaims.take();
    // An answer to no claim grants nothing: the offered reward, its dot and the purse stay as they are.
    if (!claim) return;
    if (reply.result == WarClaimResult::Claimed) treasureWarRewardGranted.emit(*claim);
    // Claimed or refused, the reward on offer goes: the server tells of one still owed at the next login or war's end.
    g_treasurewar_reward.reset();
    updateBtnAction(BTN_TREASUREREWARD, false);
    if (reply.result != WarClaimResult::Claimed) return;
    RewardData totals{.money = reply.money};
    if (const GangRecord* own = ownGang()) totals.gangContri = saturatingAdd(own->iContris, reply.gangContri);
    for (const HeroExpTotal& hero : reply.hero) totals.hero.push_back({hero.hero_id, hero.exp, hero.lvl});
    // A claim answered once the player gave up waiting is booked without a tip over the popup that claimed, still
    // open, and told once that popup has closed.
    if (waitedFor || !isStillOpen(*claim)) {
        updateTotalRewardData(totals, HeroExpForm::CurrentValues);
    } else {
        bookTotalRewardData(totals, HeroExpForm::CurrentValues);
    }
}

// The battlefield's own notices, which its scene shows.
void transaction_TreasureWarJoinNtf(const Packet_S2C_TreasureWarJoinNtf& notice) {
    bookWarFieldNotice(treasureField, treasureFieldChanged, notice);
}
void transaction_TreasureWarExitNtf(const Packet_S2C_TreasureWarExitNtf& notice) {
    bookWarFieldNotice(treasureField, treasureFieldChanged, notice);
}
void transaction_TreasureWarNpcMoveNtf(const Packet_S2C_TreasureWarNpcMoveNtf& notice) {
    bookWarFieldNotice(treasureField, treasureFieldChanged, notice);
}
void transaction_TreasureWarFightNtf(const Packet_S2C_TreasureWarFightNtf& notice) {
    bookWarFieldNotice(treasureField, treasureFieldChanged, notice);
}
void transaction_TreasureWarRecoverNtf(const Packet_S2C_TreasureWarRecoverNtf& notice) {
    bookWarFieldNotice(treasureField, treasureFieldChanged, notice);
}

const Handlers handlers{transaction_TreasureWarApplyResult,     transaction_TreasureWarApplyNtf,
                        transaction_TreasureWarReadyNtf,        transaction_TreasureWarQueryResult,
                        transaction_TreasureWarJoinResult,      transaction_TreasureWarStartNtf,
                        transaction_TreasureWarEndNtf,          transaction_TreasureWarQueryRewardResult,
                        transaction_TreasureWarRevRewardResult, transaction_TreasureWarJoinNtf,
                        transaction_TreasureWarExitNtf,         transaction_TreasureWarNpcMoveNtf,
                        transaction_TreasureWarFightNtf,        transaction_TreasureWarRecoverNtf};

}  // namespace
}  // namespace ink
