#pragma once

#include "game/tables/Table.h"

namespace ink {

struct GiftAttribute {
    int type{};
    double val{};
};

struct FirstRechargeReward {
    int id{};
    int itemId{};
    int count{};
    int quality{};
    /// The fixed attributes of a piece of equipment.
    std::vector<GiftAttribute> attr;
};

struct FirstRechargeGift {
    /// The paid sum must exceed this.
    double above_money{};
    /// The broadcast of a claim; "{0}" is the player's name.
    std::string notificatioan;
    /// In the order of their ids.
    std::vector<FirstRechargeReward> rewards;
    /// Unread, as `inPubTxt`.
    std::string recruitTxt;
    std::string inPubTxt;

    bool isEarnedBy(double paidSum) const { return paidSum > above_money; }

    /// The end of the progress bar.
    double target() const { return above_money + 1; }
};

struct FirstRechargeTable {
    List<FirstRechargeGift> time;

    /// The gift that follows a number of claims, or null when all are claimed.
    const FirstRechargeGift* giftAfter(int claims) const { return time.find(std::int64_t{claims} + 1); }
};

extern const Table<FirstRechargeTable> g_firstRecharge;

}  // namespace ink
