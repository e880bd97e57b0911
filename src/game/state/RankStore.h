#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The leaderboards as the server last listed them.
struct RankState {
    /// The player's own place on each board.
    std::vector<SelfRank> ownRanks;
    /// The page of a board that was found last.
    std::optional<Packet_S2C_RankQueryRankResult> page;
};
inline auto& rankState = roleStore<RankState>();
inline Signal<> ownRanksChanged, rankPageChanged;

}  // namespace ink
