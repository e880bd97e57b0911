#pragma once

#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_map.h"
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
inline auto& firstRankData = roleStore<std::optional<FirstRankData>>();
inline Signal<> firstRankChanged;

}  // namespace ink
