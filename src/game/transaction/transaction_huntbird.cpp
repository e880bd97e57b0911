#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/state/ChatBus.h"
#include "game/state/HuntBirdStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The bird hunt's replies are booked in its store from an entry until the hunt is left, whether or not the lobby or
// the field is shown; they touch no widget. Those that answer a request are booked only for one that waits.

using Kind = HuntBirdChange::Kind;
constexpr int NO_FURTHER_FLOCK = -1;

HuntBirdInfo* entered() {
    return huntBirdState.entered && huntBirdState.info ? &*huntBirdState.info : nullptr;
}

/// Stores a flock in the shuffled order of the event: the i-th bird on the wire goes to slot order[i].
void installFlock(HuntBirdInfo& info, const std::vector<HuntBirdEntry>& birds) {
    const std::vector<int> order = getRandDiffrentNums(static_cast<int>(birds.size()), huntBirdState.random);
    info.leftBirdTable.assign(birds.size(), {});
    for (std::size_t index = 0; index < birds.size(); ++index) {
        info.leftBirdTable[static_cast<std::size_t>(order[index] - 1)] = birds[index];
    }
    info.birdDeadedTabel.assign(birds.size(), false);
    info.leftBirdCnt = static_cast<int>(birds.size());
    info.birdRefresh = {};
    info.birdRefreshCD = 0;
}

/// The chat tells of a new flock wherever in the hunt the player is, on the field or in another tab.
void tellFlockCame() {
    postNotice(ChatChannel::CC_SYSTEM, commonText("HUNT_BIRD_30"));
}

void queryHuntInfoResult(const Packet_s2c_HuntBird_QueryInfos& reply) {
    if (!huntBirdState.query.take() || !huntBirdState.entered) return;
    // A hunt that is over is told where the player asked for it (the lobby's module does so). No lobby opens, so the
    // hunt is left: the record of an earlier entry is not the field of this one, and the field's notices that follow
    // are not booked into it.
    if (reply.actLeftTime <= 0) {
        leaveHuntBird();
        return huntBirdChanged.emit({.kind = Kind::Over});
    }
    HuntBirdInfo info{.event = Countdown::startingNow(reply.actLeftTime),
                      .hunt_Lvl = reply.hunt_Lvl,
                      .hunt_score = reply.hunt_score,
                      .stone1Num = reply.stone1Num,
                      .stone2Num = reply.stone2Num,
                      .birdGroupNum = reply.birdGroupNum,
                      .arrowCnt = reply.arrowCnt,
                      .itemTable = reply.items};
    installFlock(info, reply.birds);
    if (reply.birdRefreshCD > 0) {
        info.birdRefreshCD = reply.birdRefreshCD;
        info.birdRefresh = Countdown::startingNow(reply.birdRefreshCD);
        huntBirdState.lastCooldown = reply.birdRefreshCD;
    }
    huntBirdState.info = std::move(info);
    huntBirdChanged.emit({.kind = Kind::Entered});
}

/// An answer that comes once the player gave up waiting is booked without a word over the field he stayed on, and told
/// wherever he went once that field has closed.
bool tells(bool waited, const Asker& field) {
    return waited || !isStillOpen(field);
}

void buyArrowResult(const Packet_s2c_HuntBird_BuyArrow& reply) {
    HuntBirdInfo* info = entered();
    const bool waited = huntBirdState.arrows.isWaiting();
    const auto bought = huntBirdState.arrows.take();
    if (!bought || !info) return;
    const bool told = tells(waited, bought->field);
    if (reply.result != HuntBirdResult::Ok) {
        if (told) showTip("HUNT_BIRD_25");
        return;
    }
    if (told) showTip("HUNT_BIRD_26", formatWhole(bought->count * g_huntBird->price), bought->count);
    info->arrowCnt = reply.count;
    huntBirdChanged.emit({.kind = Kind::Arrows});
}

void killBirdResult(const Packet_s2c_HuntBird_Kill& reply) {
    HuntBirdInfo* info = entered();
    if (!info || huntBirdState.killsAsked <= 0) return;
    huntBirdState.killsAsked -= 1;
    if (reply.result != HuntBirdResult::Ok) return;
    info->stone1Num += reply.stone1;
    info->stone2Num += reply.stone2;
    HuntBirdChange change{.kind = Kind::Hit,
                          .birdId = reply.birdId,
                          .stone1 = reply.stone1,
                          .stone2 = reply.stone2,
                          .itemId = reply.itemID,
                          .itemCount = reply.itemCount};
    if (reply.isDead != 0) {
        // The bird is found by its id among the living; one that is not there is already counted.
        for (std::size_t slot = 0; slot < info->leftBirdTable.size(); ++slot) {
            if (info->birdDeadedTabel[slot] || info->leftBirdTable[slot].bird_id != reply.birdId) continue;
            info->birdDeadedTabel[slot] = true;
            info->leftBirdCnt = std::max(0, info->leftBirdCnt - 1);
            change.deadSlot = slot;
            // The score is the bird type's, not the reply's; a type without a row scores nothing.
            if (const HuntBirdKind* bird = g_huntBird->findBird(info->leftBirdTable[slot].birdType)) {
                change.levelsRisen = updateScore(*info, bird->score) ? 1 : 0;
            }
            break;
        }
    }
    huntBirdChanged.emit(change);
}

/// The kill-all's tip and chat line: what the flock's birds left brought, the chat line with the items too. The tip
/// while the player still waits for it, or once the field that asked has closed; the chat keeps the line all the same.
void tellKillAll(const Packet_s2c_HuntBird_KillAll& reply, int birdsLeft, bool waited) {
    // Chinese writes the two stones together, "羽晶*2金翎*0"; Vietnamese sets them apart with a comma.
    const std::string stones =
        joinWords({commonText("HUNT_BIRD_33", birdsLeft), commonText("HUNT_BIRD_10"), "*", reply.stone1Cnt,
                   writesWordsApart() ? "," : "", commonText("HUNT_BIRD_11"), "*", reply.stone2Cnt, ","});
    if (waited) showTipText(joinWords({stones, commonText("HUNT_BIRD_34")}));
    std::vector<std::string> pieces{stones, commonText("item.text.prop"), ":"};
    for (std::size_t index = 0; index < reply.items.size(); ++index) {
        const ItemConfig* item = g_items.find(reply.items[index].itemID);
        if (index > 0) pieces.emplace_back(",");
        pieces.push_back((item ? item->itemName : std::to_string(reply.items[index].itemID)) + "*" +
                         std::to_string(reply.items[index].count));
    }
    std::string line = joinWordsOf(std::move(pieces));
    postNotice(ChatChannel::CC_SYSTEM, line);
}

void killAllBirdsResult(const Packet_s2c_HuntBird_KillAll& reply) {
    HuntBirdInfo* info = entered();
    const bool waitedFor = huntBirdState.killAll.isWaiting();
    const auto field = huntBirdState.killAll.take();
    if (!field || !info) return;
    const bool waited = tells(waitedFor, *field);
    info->stone1Num += reply.stone1Cnt;
    info->stone2Num += reply.stone2Cnt;
    const bool rose = updateScore(*info, reply.score);
    // A refusal brings nothing to tell of.
    if (reply.result == 0) tellKillAll(reply, info->leftBirdCnt, waited);
    huntBirdChanged.emit({.kind = Kind::AllKilled, .levelsRisen = rose ? 1 : 0, .accepted = reply.result == 0});
}

void refreshBirdsResult(const Packet_s2c_HuntBird_RefreshBirds& reply) {
    HuntBirdInfo* info = entered();
    if (!huntBirdState.callFlock.take() || !info) return;
    // A refused call leaves the flock as it was, and the field waits again: a refusal carries no birds, and taken as
    // a flock it would empty the field of the birds that the server still has on it.
    if (reply.result != 0) return huntBirdChanged.emit({.kind = Kind::CallRefused});
    installFlock(*info, reply.birds);
    tellFlockCame();
    huntBirdChanged.emit({.kind = Kind::Flock, .called = true});
}

void refreshBirdsNotifyFun(const Packet_s2c_HuntBird_RefreshNotify& reply) {
    HuntBirdInfo* info = entered();
    if (!info) return;
    installFlock(*info, reply.birds);
    info->birdGroupNum = saturatingDifference(info->birdGroupNum, 1);
    tellFlockCame();
    huntBirdChanged.emit({.kind = Kind::Flock});
}

void requestRefleshTimeResultFun(const Packet_s2c_HuntBird_RefreshTime& reply) {
    HuntBirdInfo* info = entered();
    if (!info || reply.refleshLeftTime <= 0) return;
    info->birdRefresh = Countdown::startingNow(reply.refleshLeftTime);
    huntBirdState.lastCooldown = reply.refleshLeftTime;
    huntBirdChanged.emit({.kind = Kind::RefreshTime});
}

void allBirdsDeadNotify(const Packet_s2c_HuntBird_AllDead& reply) {
    HuntBirdInfo* info = entered();
    if (!info) return;
    info->leftBirdCnt = 0;
    info->birdDeadedTabel.assign(info->birdDeadedTabel.size(), true);
    // The cooldown keeps its own time of receipt: the event's time left stays as the query reply gave it.
    if (reply.CDtime > 0) {
        info->birdRefreshCD = reply.CDtime;
        info->birdRefresh = Countdown::startingNow(reply.CDtime);
        huntBirdState.lastCooldown = reply.CDtime;
    } else if (reply.CDtime == NO_FURTHER_FLOCK && info->birdGroupNum > 0 && huntBirdState.lastCooldown > 0) {
        // The wait has no length of its own: the last cooldown is counted down again from now.
        info->birdRefresh = Countdown::startingNow(huntBirdState.lastCooldown);
    }
    huntBirdChanged.emit({.kind = Kind::AllDead, .waits = reply.CDtime > 0 || reply.CDtime == NO_FURTHER_FLOCK});
}

void queryScoreRankResultFun(const Packet_s2c_HuntBird_ScoreRank& reply) {
    const bool waited = huntBirdState.rank.isWaiting();
    if (!huntBirdState.rank.take() || !entered()) return;
    huntBirdState.ranking = reply;
    huntBirdChanged.emit({.kind = Kind::Ranking, .waitedFor = waited});
}

void buyItemResultFun(const Packet_s2c_HuntBird_BuyItem& reply) {
    const bool waited = huntBirdState.exchange.isWaiting();
    const auto sent = huntBirdState.exchange.take();
    HuntBirdInfo* info = entered();
    if (!sent || !info) return;
    const bool accepted = reply.result == HuntBirdResult::Ok;
    if (accepted) {
        // The stock falls only when the server has taken the exchange.
        const auto stock = std::ranges::find(info->itemTable, sent->itemId, &HuntBirdStock::id);
        if (stock != info->itemTable.end()) stock->leftCnt = std::max(0, stock->leftCnt - sent->count);
        info->stone1Num = reply.stone1Cnt;
        info->stone2Num = reply.stone2Cnt;
        // The chat keeps the exchange wherever the player is; the shop that asked tells of it (a shop opened since
        // shows only what is left).
        if (const ItemConfig* item = g_items.find(sent->itemId)) {
            postNotice(ChatChannel::CC_SYSTEM,
                       joinWords({capitalized(commonText("recurite.text.exchange")), commonText("innerforce.tip.got"),
                                  ":", item->itemName + "*" + std::to_string(sent->count)}));
        }
    }
    // Told by the shop while the player still waits for this very exchange: none sent since waits for its own answer.
    const bool waitedFor = waited && huntBirdState.exchange.peek() == nullptr;
    huntBirdChanged.emit({.kind = Kind::Exchanged, .exchange = sent, .accepted = accepted, .waitedFor = waitedFor});
    // One that comes once the wait gave up tells nothing over the shop the player stayed in; once that shop has
    // closed, the exchange is told wherever he has gone.
    if (accepted && !waitedFor && !isStillOpen(sent->shop)) showTip("recurite.exchange.success");
}

const Handlers handlers{queryHuntInfoResult,
                        buyArrowResult,
                        killBirdResult,
                        killAllBirdsResult,
                        refreshBirdsResult,
                        refreshBirdsNotifyFun,
                        requestRefleshTimeResultFun,
                        allBirdsDeadNotify,
                        queryScoreRankResultFun,
                        buyItemResultFun};

}  // namespace
}  // namespace ink
