#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/state/Asker.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_fashionInfo = roleStore<std::vector<FashionState>>();

/// A costume asked to be worn, and the popup that asked: only there is the player told that it is on.
struct WearRequest {
    int fashionId{};
    Asker asker;
};

/// The costumes asked to be worn and taken off, oldest first. Nothing waits while they do, so each reply answers the
/// oldest of its kind.
struct FashionRequests {
    std::deque<WearRequest> wear;
    std::deque<int> takeoff;
};
inline auto& fashionRequests = roleStore<FashionRequests>();

/// The costumes have changed: which are owned, or which is worn.
inline Signal<> fashionsChanged;

/// Null when none is worn.
inline const FashionState* wornFashion() {
    const auto found = std::ranges::find(g_fashionInfo, FashionWear::Worn, &FashionState::state);
    return found == g_fashionInfo.end() ? nullptr : &*found;
}

/// Null when it is not owned.
inline FashionState* findFashion(int fashionId) {
    const auto found = std::ranges::find(g_fashionInfo, fashionId, &FashionState::fashion_id);
    return found == g_fashionInfo.end() ? nullptr : &*found;
}

/// `NotOwned` for a costume without an entry.
inline FashionWear fashionState(int fashionId) {
    const FashionState* fashion = findFashion(fashionId);
    return fashion ? fashion->state : FashionWear::NotOwned;
}

/// The seconds left of an owned costume, never below 0.
std::int64_t fashionTimeLeft(const FashionState& fashion);

/// Stores a list that the server sent, with the time of its receipt.
void storeFashions(const std::vector<FashionState>& fashions);

void wearFashion(int fashionId, Asker asker = {});
void takeOffFashion(int fashionId);

}  // namespace ink
