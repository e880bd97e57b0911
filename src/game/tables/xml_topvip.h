#pragma once

#include "game/tables/xml_vip.h"

namespace ink {

struct TopVipCard {
    int id{};
    std::string name;
    int price{}, rebate{};
    /// In days.
    int duration{};
    /// An item icon, and an interface picture or the empty text.
    std::string icon, rebateicon;
};

enum class VipRowStyle { Number = 1, Mark = 2 };

/// A row of the panel that compares the VIP levels.
struct VipComparisonRow {
    VipPrivilege id{};
    VipRowStyle type{};
    std::string text;
};

struct TopVipConfig {
    List<TopVipCard> cards;
    List<VipComparisonRow> showlist;
    struct Bonus {
        std::optional<double> killnpc_exp, estate_money;
    } bonus;
};

extern const Table<TopVipConfig> g_topvip;

}  // namespace ink
