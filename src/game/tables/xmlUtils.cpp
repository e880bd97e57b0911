/*
 * Looks up single rows in the activity, weapon and discount tables by scanning their lists. Each
 * lookup returns a pointer to the row inside the table, or null when nothing matches. Where a key
 * occurs twice the last row counts, except for the rank within a ranking.
 */
#include "game/tables/xmlUtils.h"

#include <algorithm>

#include "game/tables/xml_dailyRecharge.h"
#include "game/tables/xml_discount.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_rankActivity.h"

namespace ink {

namespace {

// Plain loops, since clang 14 cannot build libstdc++'s range adaptors, and the fuzzers need these tables.
template <typename Row>
const Row* lastRowWith(const List<Row>& rows, int Row::*key, int wanted) {
    const Row* last = nullptr;
    for (const Row& row : rows) {
        // No early exit: a later duplicate replaces an earlier match.
        if (row.*key == wanted) last = &row;
    }
    return last;
}

const DiscountGood* lastGoodFor(const List<DiscountGroup>& groups, int itemId) {
    const DiscountGood* last = nullptr;
    for (const DiscountGroup& group : groups) {
        // A group without the item leaves the earlier match alone, so the result comes from the
        // last group that has it, not from the last group.
        if (const DiscountGood* good = lastRowWith(group.discount, &DiscountGood::item, itemId)) last = good;
    }
    return last;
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
    // Here the first place with the rank counts, unlike the choice of the ranking above, which
    // takes the last of its type.
    const auto place = std::ranges::find(ranking->rewards, rank, &RankActivityPlace::rank);
    return place == ranking->rewards.end() ? nullptr : &*place;
}

const DiscountGood* data_Utils_xmlUtils_getDiscountById1(int itemId) {
    return lastGoodFor(g_discount->treasure, itemId);
}

const DiscountGood* data_Utils_xmlUtils_getDiscountById2(int itemId) {
    // An item that is only in the `treasure` groups gives null here, as the two lists are searched
    // separately.
    return lastGoodFor(g_discount->discounts, itemId);
}

}  // namespace ink
