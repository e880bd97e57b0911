#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateShops.h"
#include "game/state/EstateStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/toolkit/Scenes.h"

namespace ink {

namespace {

void transaction_GetEstateInfoResult(const Packet_S2C_GetEstateInfoResult& reply) {
    EstateInfo = {.hallLvl = reply.hallLvl,
                  .servantLvl = reply.servantLvl,
                  .blacksmithShop = {reply.blacksmithShop_lvl, reply.blacksmithShop_exp},
                  .foundryShop = {reply.foundryShop_lvl, reply.foundryShop_exp},
                  .workshop = {reply.workshop_lvl, reply.workshop_exp},
                  .estateName = reply.estateName,
                  .filch_times = reply.filch_times,
                  .filchCooldown = Countdown::startingNow(reply.filch_cd_time),
                  .forceRemoveCooldown = Countdown::startingNow(reply.forceRemoveCDTime),
                  .ownnerBooths = reply.ownnerBooths,
                  .targetBooths = reply.targetBooths,
                  .massageTimes = reply.massageTimes,
                  .danceTimes = reply.danceTimes,
                  .molestTimes = reply.molestTimes,
                  .raid_times = reply.raid_times,
                  .raid_cd_time = reply.raid_cd_time,
                  .openStatus = reply.openStatus,
                  .boothTimes = reply.boothTimes,
                  .boothCleanTimes = reply.boothCleanTimes,
                  .forceRemoveTimes = reply.forceRemoveTimes,
                  .lastMolestName = reply.lastMolestName,
                  .isLastMolestSuc = reply.isLastMolestSuc == 1};
    stampBooths(EstateInfo.ownnerBooths);
    stampBooths(EstateInfo.targetBooths);
    estateChanged.emit();
    estateBoothsChanged.emit();
}

// The goods and the new item are booked by the item notices. A build answered after the wait gave up tells the grade
// it opened once the page that asked has closed, as any answer that comes after its page does, but not over that page
// where the player stayed and went on building.
void transaction_BuildItemResult(const Packet_S2C_BuildItemResult& reply) {
    const bool waitedFor = pendingBuilds.isWaiting();
    const auto order = pendingBuilds.take();
    if (!order || reply.result != BuildResult::ESTATE_RESULT_OK) return;
    const bool told = waitedFor || !isStillOpen(order->asker);
    if (const auto* product = g_blacksmithshop->produce_item.find(reply.new_model_id)) {
        blacksmithShop().gainExp(product->exp, told ? Telling::Tipped : Telling::Quiet);
    }
    lastBuiltItem = BuiltItem{.id = reply.new_item_id,
                              .model = reply.new_model_id,
                              .serial = lastBuiltItem ? lastBuiltItem->serial + 1 : 1,
                              .visit = order->visit};
    itemBuilt.emit();
}

// The level, the gold and its tips follow the answer whether or not the shop's page is open. No busy indicator holds
// the player for it, so no wait gives up on it either: the answer is told whenever it comes, over the page that bought
// the level as after it.
void transaction_EstateBuildingLevelupByGold(const Packet_s2c_EstateBuildingLevelupByGold& reply) {
    const auto asked =
        pendingLevelUps.takeFirst([&](const PaidLevelUp& levelUp) { return levelUp.building == reply.buildingType; });
    if (!asked || reply.result != BuildingLevelupResult::ESTATE_OK) return;
    for (const EstateShop& shop : {workshopShop(), blacksmithShop(), foundryShop()}) {
        if (shop.building != reply.buildingType) continue;
        shop.gainLevel();
        setGold(reply.curGold);
        raiseTip("REEL_19");
    }
}

const Handlers handlers{transaction_GetEstateInfoResult, transaction_BuildItemResult,
                        transaction_EstateBuildingLevelupByGold};

}  // namespace

}  // namespace ink
