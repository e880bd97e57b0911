#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The first level of the wing, which is never out of practices.
inline constexpr int UNLIMITED_PRACTICES = -1;

/// A practice sent: its level, and the wing that sent it, which alone tells the player of the answer.
struct WingPracticeAsked {
    int level{};
    Asker asker;
};

/// The wing's practices by level, and what waits for an answer.
/// A box asked to open: its level, and the wing's column that asked, where alone its opening is told.
struct WingBoxOpening {
    int level{};
    Asker asker;
};

struct Wing {
    /// Practices left by level, 1 to 4 at 0 to 3; level 1 is unlimited. Nothing until the wing's record has come.
    std::optional<std::array<int, MAX_WING_LEVEL>> times;
    /// The level that the next practice uses.
    int current = 1;
    /// Levels that a practice has just given a practice to; their cards show it once.
    std::array<bool, MAX_WING_LEVEL> justActivated{};

    /// The level practised; the wing that bought a practice with gold; the box being opened. One sent again after the
    /// busy indicator's time-out is answered too: each answer books its own cooldown, practice or box.
    PendingRequestQueue<WingPracticeAsked> practice;
    PendingRequestQueue<Asker> active;
    PendingRequestQueue<WingBoxOpening> openBox;

    int timesAt(int level) const;
    /// Level 1 always, another while it holds practices.
    bool isActive(int level) const { return timesAt(level) == UNLIMITED_PRACTICES || timesAt(level) > 0; }
    /// The lowest level from 2 that holds practices, else level 1.
    int firstWithPractices() const;
};

inline auto& wingStore = roleStore<Wing>();
/// The practices, the current level or the cooldown have changed.
inline Signal<> wingChanged;
/// A practice was granted; a repeating practice goes on from here.
inline Signal<> wingPractised;
/// A refusal ended the practice.
inline Signal<> wingPracticeRefused;

/// The automatic practice toggle, remembered for the whole run of the app.
inline auto& isAutoPrac = runStore<bool>(false);

/// The last state of the wing's boxes of each role, kept for the whole run of the app: a role logged in again opens its
/// wing on the boxes as it left them, and flies huahun only for the points gained since. Kept by role, so that a role
/// logged in after another never shows the other's boxes, nor flies huahun for points it never had.
inline auto& wingBoxesByRole = runStore<std::map<std::int64_t, std::optional<Packet_S2C_EstateWingQueryBox>>>();
/// The lead role's: nothing until its first has arrived.
std::optional<Packet_S2C_EstateWingQueryBox>& g_estateWingBox();
inline Signal<> wingBoxChanged;
/// A box has been opened, as asked from that column; only the wing that asked tells the player so.
inline Signal<const Asker&> wingBoxOpened;
/// A box state brought huahun points to that level.
inline Signal<int> huahunGained;

/// The gold that clears the wing's practice cooldown now: the price shown, checked and sent.
double wingCooldownClearPrice();
/// The gold of a practice bought for the third level, with the day's discount.
double wingActivityPrice();

/// The wing's cooldown, locked or not: seconds left and whether it stops practices.
int wingCooldownLeft();
bool isWingCooldownLocked();

}  // namespace ink
