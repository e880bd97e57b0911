#pragma once

namespace ink {

struct DailyRechargeItem;
struct DiscountGood;
struct GodWeaponConfig;
struct RankActivityDay;
struct RankActivityPlace;

// Lookups by key in the tables that keep their rows in file order. Each gives null for an unknown key,
// and of two rows with one key the later. They need no preparation: the lists are short enough to search, and so
// a lookup finds its row whichever screens have opened before, the god-weapon news at the start of play included.

const GodWeaponConfig* data_Utils_xmlUtils_getGodWeaponById(int id);
const DailyRechargeItem* data_Utils_xmlUtils_getDailyRechargeRewardItemByID(int id);
const RankActivityDay* data_Utils_xmlUtils_getRankActivityByDay(int id);

/// The first row of that rank among the rewards of a ranking type.
const RankActivityPlace* data_Utils_xmlUtils_getRankActivityByRankReward(int typeId, int rank);

/// The treasure offer for an item.
const DiscountGood* data_Utils_xmlUtils_getDiscountById1(int itemId);
/// The ordinary discount good for an item.
const DiscountGood* data_Utils_xmlUtils_getDiscountById2(int itemId);

}  // namespace ink
