#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// A page asked for, the board it was asked of and the dialog that asked.
struct RankPageAsked {
    RankKind board{};
    Asker asker;
};

/// The leaderboards as the server last listed them.
struct RankState {
    /// The player's own place on each board.
    std::vector<SelfRank> ownRanks;
    /// The page of a board that was found last.
    std::optional<Packet_S2C_RankQueryRankResult> page;
    /// The dialogs that asked for a page, oldest first. A tab or a page button asks at once, whether or not a page
    /// waits, and the server answers each in turn: an answer is shown only by the dialog that asked for it, not by one
    /// opened since. A page of a board answers the oldest ask of that board, the page it names being the server's
    /// choice.
    PendingRequestQueue<RankPageAsked> pageAsked;
};
inline auto& rankState = roleStore<RankState>();
inline Signal<> ownRanksChanged;
/// A page has come, for the dialog that asked.
inline Signal<const Asker&> rankPageChanged;

}  // namespace ink
