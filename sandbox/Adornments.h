#pragma once

#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The costumes that a role owns. The veteran has two and wears neither; a new role gets them from their items.
struct Wardrobe {
    explicit Wardrobe(Role& role);

    FashionState* find(int fashionId);
    /// Owns the costume for its configured time from now, or again for that long.
    void give(int fashionId);
    /// The costumes with the time that is left of each now.
    std::vector<FashionState> current() const;
    /// Forgets the costumes whose time is over; whether there were any.
    bool dropExpired();

    /// Each with the seconds that were left when its `time_stamp` was the clock.
    std::vector<FashionState> fashions;
};

/// The titles that a role holds: the veteran's are of all three kinds, one of which may not be worn.
struct TitleShelf {
    explicit TitleShelf(Role& role);

    std::vector<RoleTitle> titles;
};

}  // namespace ink::sandbox
