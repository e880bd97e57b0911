#pragma once

#include "game/state/Store.h"

namespace ink {

/// Where the travelling merchant is, and the seconds that he was to stay when that was told. Both are 0 once he has
/// left.
struct MerchantPresence {
    int scene_id{}, rest_time{};

    bool isIn(int mapId) const { return scene_id == mapId && rest_time != 0; }
};

inline auto& g_kMerchant = roleStore<MerchantPresence>();
/// The city seller offers the goods of an activity.
inline auto& g_seller_activity = roleStore<bool>();

}  // namespace ink
