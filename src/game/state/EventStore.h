#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/Store.h"

namespace ink {

struct NoticeEntry {
    std::string title, content, link_url;
};

/// The server's announcements.
inline auto& g_noticeInfo = roleStore<std::vector<NoticeEntry>>();

struct DiscountEvent {
    struct Discount {
        std::int8_t type{};
        /// The percentage of the usual gold price that is charged.
        std::int8_t gold_discount{};
    };

    std::int32_t start_time{}, end_time{};
    std::vector<Discount> discounts;
};

inline auto& g_discountsData = roleStore<DiscountEvent>();

/// The items that drop for a time, and the kinds of scene in which they do.
struct DropActivityInfo {
    struct Drop {
        std::int32_t id{}, quality{}, count{};
    };

    std::uint32_t start_time{}, end_time{};
    std::vector<Drop> items;
    std::vector<std::int32_t> scenes;
};

inline auto& g_activityReward = roleStore<DropActivityInfo>();

}  // namespace ink
