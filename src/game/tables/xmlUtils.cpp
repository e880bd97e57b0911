#include "game/tables/xmlUtils.h"

#include <algorithm>
#include <ranges>

#include "game/tables/xml_dailyRecharge.h"
#include "game/tables/xml_discount.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_rankActivity.h"

namespace ink {

namespace {

template <typename Row>
const Row* lastRowWith(const List<Row>& rows, int Row::*key, int wanted) {
    for (const Row& row : rows | std::views::reverse) {
        if (row.*key == wanted) return &row;
    }
    return nullptr;
}

const DiscountGood* lastGoodFor(const List<DiscountGroup>& groups, int itemId) {
    for (const DiscountGroup& group : groups | std::views::reverse) {
        if (const DiscountGood* good = lastRowWith(group.discount, &DiscountGood::item, itemId)) return good;
    }
    return nullptr;
}

}  // namespace

const GodWeaponConfig* data_Utils_xmlUtils_getGodWeaponById(int id) {
    return lastRowWith(g_godWeapon->godWeapon, &GodWeaponConfig::id, id);
}

const DailyRechargeItem* data_Utils_xmlUtils_getDailyRechargeRewardItemByID(int id) {
    return lastRowWith(g_dailyRecharge->rewardItem, &DailyRechargeItem::id, id);
}

const RankActivityDay* data_Utils_xmlUtils_getRankActivityByDay(int id) {
    return lastRowWith(g_rankActivity->day, &RankActivityDay::id, id);
}

const RankActivityPlace* data_Utils_xmlUtils_getRankActivityByRankReward(int typeId, int rank) {
    const RankActivityRewards* ranking = lastRowWith(g_rankActivity->rankReward, &RankActivityRewards::type, typeId);
    if (!ranking) return nullptr;
    const auto place = std::ranges::find(ranking->rewards, rank, &RankActivityPlace::rank);
    return place == ranking->rewards.end() ? nullptr : &*place;
}

const DiscountGood* data_Utils_xmlUtils_getDiscountById1(int itemId) {
    return lastGoodFor(g_discount->treasure, itemId);
}

const DiscountGood* data_Utils_xmlUtils_getDiscountById2(int itemId) {
    return lastGoodFor(g_discount->discounts, itemId);
}

}  // namespace ink
