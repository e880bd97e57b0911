#pragma once

#include <map>
#include <optional>
#include <utility>

#include "game/protocol/protocol_s2c_map.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct WorldMapState {
    static constexpr int HIDDEN = 1;

    /// By the small id of a world-map entry: an update could not name a scene id in its 16 bits.
    std::map<int, int> enter;

    bool hides(int entryId) const {
        const auto found = enter.find(entryId);
        return found != enter.end() && found->second == HIDDEN;
    }
};

inline auto& worldMap = roleStore<WorldMapState>();

/// A move to another map, sent and not answered yet.
struct MapMoveAsked {
    /// Where the player asked for it: its answer opens the map only there. Nobody for a move that only tells the server
    /// where the player stayed, whose answer opens nothing.
    Asker asker;
    bool opens = true;
};

/// The moves to another map, oldest first. The server answers each in the order sent, a move sent again after its
/// time-out too, and each answer is booked by its own. A move is never refused while another waits: the player may
/// leave a scene whatever it waits for.
struct MapMoves {
    PendingRequestQueue<MapMoveAsked> waiting;
    /// The move that the last answer was for; nothing for an answer that no move asked for.
    std::optional<MapMoveAsked> answered;
    /// Whether the player still waited for the last answer: one that comes once he gave up waiting, and perhaps opened
    /// a window of the scene that asked, opens no map over it.
    bool answeredInTime = false;
    /// The map that the role was on until the last answer moved it.
    int left{};

    void asked(MapMoveAsked move) { waiting.queue(std::move(move)); }

    /// Whether the last move sent still waits for its answer, within its time-out.
    bool isWaiting() const { return waiting.isWaiting(); }
};

inline auto& mapMoves = roleStore<MapMoves>();
/// The server has the role back on the map that the player sees, after a move that came too late to open it: the
/// map's scene asks again who is there, as the move has emptied its crowd.
inline Signal<> mapStayedOn;

inline auto& firstRankData = roleStore<std::optional<FirstRankData>>();
inline Signal<> firstRankChanged;

}  // namespace ink
