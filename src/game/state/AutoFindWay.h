#pragma once

#include "game/state/Store.h"

namespace ink {

/// A walk of the lead hero that the next map scene carries out. An id of 0 means none.
struct AutoFindWayInfo {
    /// Walk on toward the current task's target.
    bool isAutoFindTask{};
    /// Walk to the map `desCityID`.
    bool isAutoFindCity{};
    int desCityID{};
    /// On arrival, enter the instance `desInstanceID`.
    bool isAutoFindInstance{};
    int desInstanceID{};
    int desFloor{};
    int desNPCID{};
    /// On arrival, walk to the NPC `desNPCID`.
    bool isAutoFindNPC{};
    /// On arrival, go to the transfer point and open the instance list.
    bool isOpenInstanceList{};
};

inline auto& g_autoFindWayInfo = loginStore<AutoFindWayInfo>();

inline void initAutoFindWay() {
    g_autoFindWayInfo = {};
}

}  // namespace ink
