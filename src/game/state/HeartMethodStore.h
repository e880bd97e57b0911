#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The owned heart methods, in the order of the server's list. A method is owned once.
inline auto& ownedHeartMethods = roleStore<std::vector<OwnedHeartMethod>>();

struct HeartMethodWearing {
    std::int32_t xinfa_id{}, hero_id{};
};

/// A practise or a removal asked, and the screen that asked it, which alone shows its effects and its tip.
struct HeartMethodPractice {
    std::int32_t xinfa_id{};
    Asker asker;
};

/// An advance asked, and the popup that asked it, which its answer closes.
struct HeartMethodAdvancing {
    std::int32_t xinfa_id{};
    Asker asker;
};

/// The heart-method requests that wait for their replies, which are booked by what was sent.
/// A request sent again after a time-out waits beside the first: the server answers both, in order.
struct HeartMethodRequests {
    PendingRequestQueue<HeartMethodWearing> equip;
    /// The method to take off.
    PendingRequestQueue<std::int32_t> unequip;
    /// The method to practise, to set back to level 1.
    PendingRequestQueue<HeartMethodPractice> practise, removal;
    /// The method to advance. Its answer names the method, and takes the requests for it: a refused one is left to
    /// the time-out, and an advance done takes every request that waits for that method, as the method is gone.
    PendingRequestQueue<HeartMethodAdvancing> advance;
};
inline auto& heartMethodRequests = roleStore<HeartMethodRequests>();

/// What a reply has changed, for the screen to show.
struct HeartMethodChange {
    enum class Kind { Listed, Equipped, Unequipped, Practised, Removed, Advanced } kind{};
    std::int32_t xinfa_id{};
    /// Practised: the levels before and after. Advanced: the successor in `to`.
    std::int32_t from{}, to{};
    /// The cultivation points refunded or given.
    std::int32_t xiuwei{};
    /// Practised, Removed and Advanced: the screens that asked for it. A screen opened since did not: a popup stays,
    /// and the heart-method screen redraws without the effects of a practise.
    std::vector<Asker> askers;
    /// Advanced: whether the points that it gave are told. One answered after the wait gave up is not while the popup
    /// that asked stays open; once that popup has closed it is, as any advance is.
    bool told = true;
};
inline Signal<const HeartMethodChange&> heartMethodsChanged;

/// Null when the method is not owned.
OwnedHeartMethod* findHeartMethod(int methodId);

/// Null when the hero wears none.
inline const OwnedHeartMethod* findWornHeartMethod(int heroId) {
    if (heroId == 0) return nullptr;
    const auto found = std::ranges::find(ownedHeartMethods, heroId, &OwnedHeartMethod::hero_id);
    return found == ownedHeartMethods.end() ? nullptr : &*found;
}

/// Frees the heart methods of a hero who leaves the roster.
inline void heroLeave(int heroId) {
    for (OwnedHeartMethod& method : ownedHeartMethods) {
        if (method.hero_id == heroId) method.hero_id = 0;
    }
}

/// Puts a method on a hero, who frees the one that he wore.
void wearHeartMethod(int methodId, int heroId);
/// Whether an advance of the method waits for its answer.
bool isAdvanceAsked(int methodId);

/// The cultivation points that a practise from one level to another has cost; 0 for an unknown method.
int practiseCost(int methodId, int fromLevel, int toLevel);

// Each sends its request unless one of its kind waits for a reply. False when nothing was sent.
bool equipHeartMethod(int methodId, int heroId);
bool unequipHeartMethod(int methodId);
bool practiseHeartMethod(int methodId, int levels, Asker asker = {});
bool removeHeartMethod(int methodId, Asker asker = {});
bool advanceHeartMethod(int methodId, Asker asker = {});

}  // namespace ink
