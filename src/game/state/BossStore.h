#pragma once

#include <cstdint>
#include <string>

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct BossLadderInfo {
    /// Today's fights: used and allowed.
    int cur_times{}, max_fight_times{};
    /// The cooldown's seconds that were left at `stamp_time`.
    int cd_time{};
    std::int64_t stamp_time{};
    /// Today's paid reactivations.
    int vip_used{};
    /// The bosses killed today, with "|" between them.
    std::string serial_boss;
};

inline auto& bossInfo = roleStore<BossLadderInfo>();
inline Signal<> bossInfoChanged;

}  // namespace ink
