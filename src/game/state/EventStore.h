#pragma once

#include <map>

#include "game/protocol/protocol_s2c_start.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct NoticeEntry {
    std::string title, content, link_url;
};

/// The server's announcements.
inline auto& g_noticeInfo = roleStore<std::vector<NoticeEntry>>();
/// The server has sent its announcements since the login, if only an empty list of them.
inline auto& g_noticesReceived = roleStore<bool>(false);
/// New announcements have arrived.
inline Signal<> noticesArrived;

/// Nothing for a text that holds no list of them.
std::optional<std::vector<NoticeEntry>> parseAnnouncements(std::string_view json);

inline auto& g_discountsData = roleStore<DiscountEvent>();
inline auto& g_discountPrice = roleStore<std::map<DiscountType, double>>();

/// Only an event that has begun changes the prices; any other leaves those of the last one in force.
void storeDiscountEvent(const DiscountEvent& event);
/// What a gold price of that type is multiplied by.
double priceFactor(DiscountType type);

/// The items that drop for a time, and the kinds of scene in which they do.
inline auto& g_activityReward = roleStore<DropActivityInfo>();

}  // namespace ink
