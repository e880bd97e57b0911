#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/state/Activeness.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateStore.h"
#include "game/state/ItemTips.h"
#include "game/state/Notices.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/VillaTexts.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr Color PALE_YELLOW{255, 255, 153};

bool isMe(std::int64_t roleId) {
    return roleId == g_leadHero.roleid;
}

void gainMoney(double amount) {
    g_leadHero.money += amount;
    updateTotalMoney();
}

/// The booth at that place in the visited estate, if that estate is the one named.
EstateBoothInfo* visitedBooth(std::int64_t host, std::int8_t boothID) {
    if (!estateVisits.visited || estateVisits.visited->owner() != host) return nullptr;
    return findBooth(estateVisits.visited->record.targetBooths, boothID);
}

void boothsChanged() {
    estateChanged.emit();
    estateBoothsChanged.emit();
}

void transaction_EstateBoothCreateNTF(const Packet_s2c_EstateBoothCreateNTF& notice) {
    if (!EstateInfo.hasArrived()) return;
    putBooth(EstateInfo.targetBooths, {.boothID = notice.boothID,
                                       .itemType = notice.itemType,
                                       .targetID = notice.ownnerID,
                                       .name = notice.name,
                                       .status = BoothStatus::Standing,
                                       .cdTime = notice.cdTime,
                                       .heroID = notice.heroID});
    boothsChanged();
}

void transaction_EstateBoothChanged(const Packet_s2c_EstateBoothChanged& notice) {
    if (EstateInfo.hasArrived()) {
        if (isMe(notice.ownnerID)) {
            if (auto* booth = findBooth(EstateInfo.ownnerBooths, notice.boothID, notice.masterID))
                booth->status = notice.status;
        }
        if (isMe(notice.masterID)) {
            if (auto* booth = findBooth(EstateInfo.targetBooths, notice.boothID)) booth->status = notice.status;
        }
    }
    if (auto* booth = visitedBooth(notice.masterID, notice.boothID)) booth->status = notice.status;
    markBoothAt(notice.masterID, notice.status);
    boothsChanged();
}

/// The notice names no estate: of the player's booths at that place, the one that still sells is the one driven out.
void transaction_EstateBoothForcedRemove(const Packet_s2c_EstateBoothForcedRemove& notice) {
    if (EstateInfo.hasArrived()) {
        if (auto* booth = findBooth(EstateInfo.ownnerBooths, notice.boothID, std::nullopt, BoothChoice::Standing)) {
            booth->status = BoothStatus::Ended;
            if (auto* shown = visitedBooth(booth->targetID, notice.boothID)) shown->status = BoothStatus::Ended;
        }
    }
    gainMoney(notice.forcedMoney);
    boothsChanged();
}

void transaction_EstateBoothRewoveMasterGet(const Packet_s2c_EstateBoothRewoveMasterGet& notice) {
    gainMoney(notice.money);
    if (EstateInfo.hasArrived()) {
        if (auto* booth = findBooth(EstateInfo.targetBooths, notice.boothID)) booth->status = BoothStatus::Ended;
    }
    boothsChanged();
}

/// Whether an answer, its gains or its refusal, is told: while the player waits for it; once the wait gave up, only
/// when the estate's ground or window that asked has closed, since over that one, still open, he has gone on.
bool toldGains(bool waitedFor, const Asker& asker) {
    return waitedFor || !isStillOpen(asker);
}

// A take-down answered once the wait gave up is booked, rewards and all; its rewards, or its refusal, are told once
// the ground that asked has closed.
void transaction_EstateBoothRemove(const Packet_s2c_EstateBoothRemove& reply) {
    const bool waitedFor = boothRequests.remove.isWaiting();
    const auto asked = boothRequests.remove.take();
    if (!asked) return;
    const Packet_c2s_EstateBoothRemove* sent = &asked->sent;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (toldGains(waitedFor, asked->asker)) tipEstateResult(reply.result);
        return;
    }
    giveBoothRewards(reply.itemType, reply.rewardRatio, toldGains(waitedFor, asked->asker));
    // The reply names the booth taken back but not its estate: that is the host the request named.
    if (EstateInfo.hasArrived()) {
        if (auto* booth = findBooth(EstateInfo.ownnerBooths, reply.boothID, sent->masterID))
            booth->status = BoothStatus::Ended;
        // A booth that the player set up in his own estate stands in its list too, where the ground draws it.
        if (isMe(sent->masterID)) {
            if (auto* own = findBooth(EstateInfo.targetBooths, reply.boothID); own && isMe(own->targetID))
                own->status = BoothStatus::Ended;
        }
    }
    if (auto* shown = visitedBooth(sent->masterID, reply.boothID)) shown->status = BoothStatus::Ended;
    boothsChanged();
}

void transaction_EstateSysRemoveOwnner(const Packet_s2c_EstateSysRemoveOwnner& notice) {
    if (!EstateInfo.hasArrived()) return;
    if (auto* booth = findBooth(EstateInfo.targetBooths, notice.boothID)) booth->status = BoothStatus::Cleaned;
    boothsChanged();
}

/// The notice names no estate: of the player's booths at that place, an ended one is the one whose litter went.
void transaction_EstateSysRemoveMaster(const Packet_s2c_EstateSysRemoveMaster& notice) {
    if (!EstateInfo.hasArrived()) return;
    if (auto* booth = findBooth(EstateInfo.ownnerBooths, notice.boothID, std::nullopt, BoothChoice::Ended))
        booth->status = BoothStatus::Cleaned;
    boothsChanged();
}

// A refusal, such as too little gold, is told as the other booth actions' are: the player who answered "yes" learns why
// the cooldown still runs.
void transaction_EstateForceRemoveCDKill(const Packet_s2c_EstateForceRemoveCDKill& reply) {
    const bool waitedFor = boothRequests.forceCooldown.isWaiting();
    const std::optional<Asker> asked = boothRequests.forceCooldown.take();
    if (!asked) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (toldGains(waitedFor, *asked)) tipEstateResult(reply.result);
        return;
    }
    EstateInfo.forceRemoveCooldown = Countdown::startingNow(0);
    spendGold(reply.gold);
    estateChanged.emit();
}

void transaction_EstateBoothCreate(const Packet_s2c_EstateBoothCreate& reply) {
    // Answered once the wait gave up, the booth is booked with no tip, and closes no window: the player has gone on. A
    // refusal is told once the window that asked has closed.
    const bool waitedFor = boothRequests.create.isWaiting();
    const std::optional<BoothSetUp> asked = boothRequests.create.take();
    if (!asked) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (toldGains(waitedFor, asked->asker)) tipEstateResult(reply.result, PALE_YELLOW);
        return;
    }
    const Packet_c2s_EstateBoothCreate* sent = &asked->sent;

    spendMoney(reply.cost);
    const EstateBoothInfo booth{.boothID = reply.boothID,
                                .itemType = sent->itemType,
                                .targetID = sent->masterID,
                                .name = reply.targetName,
                                .status = BoothStatus::Standing,
                                .cdTime = reply.cdTime,
                                .heroID = g_leadHero.hero_id};
    if (EstateInfo.hasArrived()) putBooth(EstateInfo.ownnerBooths, booth, true);
    if (estateVisits.visited && estateVisits.visited->owner() == sent->masterID) {
        EstateBoothInfo standing = booth;
        standing.targetID = g_leadHero.roleid;
        standing.name = g_leadHero.rolename;
        putBooth(estateVisits.visited->record.targetBooths, standing);
    }
    markBoothAt(sent->masterID, BoothStatus::Standing);
    Activeness::finishTask(Deed::Booth);
    boothsChanged();
    estateBoothSetUp.emit(waitedFor ? asked->asker : Asker{});
}

// Litter cleared, or a booth driven out, once the wait gave up is booked, money and rewards, with no tip over the
// ground that asked, where the player stayed; once that has closed, its gains, or its refusal, are told.
void transaction_EstateBoothClean(const Packet_s2c_EstateBoothClean& reply) {
    const bool waitedFor = boothRequests.clean.isWaiting();
    const std::optional<BoothCleaning> asked = boothRequests.clean.take();
    if (!asked) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (toldGains(waitedFor, asked->asker)) tipEstateResult(reply.result);
        return;
    }
    const std::string* pay = g_XmlMountainVilla->execresult.find("clear_booths_money");
    if (pay && toldGains(waitedFor, asked->asker)) raiseTipText(villaPlainText(*pay, {std::to_string(reply.money)}));
    gainMoney(reply.money);
    // The litter is gone from the list too, so that a later redraw does not bring it back.
    if (isMe(reply.masterID) && EstateInfo.hasArrived()) {
        if (auto* booth = findBooth(EstateInfo.targetBooths, reply.boothID)) booth->status = BoothStatus::Cleaned;
    }
    if (auto* shown = visitedBooth(reply.masterID, reply.boothID)) shown->status = BoothStatus::Cleaned;
    boothsChanged();
    estateBoothSwept.emit(asked->asker, reply.masterID, reply.boothID);
}

void transaction_EstateBoothForceRemove(const Packet_s2c_EstateBoothForceRemove& reply) {
    const bool waitedFor = boothRequests.force.isWaiting();
    const auto asked = boothRequests.force.take();
    if (!asked) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (toldGains(waitedFor, asked->asker)) tipEstateResult(reply.result);
        return;
    }

    EstateInfo.forceRemoveCooldown = Countdown::startingNow(reply.cdTime);
    // The answer names the booth driven out; that one ends and pays, as the clean-up's answer does.
    int goods = 1;
    if (auto* booth = findBooth(EstateInfo.targetBooths, reply.boothID)) {
        booth->status = BoothStatus::Ended;
        goods = booth->itemType;
    }
    giveBoothRewards(goods, reply.rewardRatio, toldGains(waitedFor, asked->asker));
    boothsChanged();
}

void transaction_EstateManageInfo(const Packet_s2c_EstateManageInfo& reply) {
    if (!manageRequests.record.take()) return;
    estateManage = reply;
    estateManageChanged.emit(true);
}

// A draw or an odd job answered once the wait for it gave up is booked with no tip over the management window, where
// the player stayed and went on; either is told once that window has closed.
void transaction_EstateManageGetIncome(const Packet_s2c_EstateManageGetIncome& reply) {
    const bool waitedFor = manageRequests.draw.isWaiting();
    const std::optional<Asker> asked = manageRequests.draw.take();
    if (!asked) return;
    if (toldGains(waitedFor, *asked)) raiseTipText("+" + amountOfUnit(reply.income, "common.label.money"));
    gainMoney(reply.income);
    if (estateManage) estateManage->income = 0;
    estateManageChanged.emit(false);
}

/// An odd job pays the reward of the player's own hall level, and tells of each kind that its row names.
void transaction_EstateManageManager(const Packet_s2c_EstateManageManager& reply) {
    const bool waitedFor = manageRequests.chores.isWaiting();
    const std::optional<Asker> asked = manageRequests.chores.take();
    if (!asked) return;
    if (reply.result != EstateResult::ESTATE_OK || !EstateInfo.hallLvl) return;
    const HallLevelConfig* hall = g_XmlEstate->hallInfo.find(*EstateInfo.hallLvl);
    if (!hall) return;
    const ResourceReward& pay = hall->manage.manager;
    const std::string* found = g_XmlMountainVilla->execresult.find("dali_get");
    const std::string leadIn = found ? villaPlainText(*found) : "";
    const auto words = [&](double amount, const std::string& unit) {
        return joinWords({leadIn, formatWhole(amount), unit});
    };
    giveEstateGains(
        {pay.money, static_cast<double>(pay.exp), pay.gold, static_cast<double>(pay.prestige),
         static_cast<double>(pay.xiuwei)},
        reply.rewardRatio,
        toldGains(waitedFor, *asked) ? std::function<std::string(double, const std::string&)>(words) : nullptr, true);
    if (estateManage) ++estateManage->manageTimes;
    Activeness::finishTask(Deed::EstateChores);
    estateManageChanged.emit(false);
}

/// Whether the goods sold at that booth pay that item.
bool paysItem(const EstateBoothInfo* booth, int modelId) {
    const BoothGoodsConfig* goods = booth ? boothGoods(booth->itemType) : nullptr;
    return goods &&
           std::ranges::any_of(goods->reward_item, [modelId](const ItemReward& item) { return item.id == modelId; });
}

// The goods' items reach the bag by the server's item notice, just before the answer to the take-back or the drive-out,
// whose tips name them already: the bag's gain tip is not given for them as well.
const bool boothItemsTellOnce =
    (muteItemRewardTipsWhile([](int modelId) {
         if (!EstateInfo.hasArrived()) return false;
         if (const auto* taken = boothRequests.remove.peek()) {
             const auto& sent = taken->sent;
             if (paysItem(findBooth(EstateInfo.ownnerBooths, sent.boothID, sent.masterID), modelId)) return true;
         }
         const auto* forced = boothRequests.force.peek();
         return forced && paysItem(findBooth(EstateInfo.targetBooths, forced->sent.boothID), modelId);
     }),
     true);

const Handlers handlers{
    transaction_EstateBoothCreateNTF,       transaction_EstateBoothChanged,      transaction_EstateBoothForcedRemove,
    transaction_EstateBoothRewoveMasterGet, transaction_EstateBoothRemove,       transaction_EstateSysRemoveOwnner,
    transaction_EstateSysRemoveMaster,      transaction_EstateForceRemoveCDKill, transaction_EstateBoothCreate,
    transaction_EstateBoothClean,           transaction_EstateBoothForceRemove,  transaction_EstateManageInfo,
    transaction_EstateManageGetIncome,      transaction_EstateManageManager};

}  // namespace
}  // namespace ink
