#pragma once

#include <optional>
#include <vector>

#include "game/state/Destination.h"
#include "game/state/RedDots.h"
#include "game/tables/xml_functionOpen.h"

namespace ink {

/// A button of the daily events menu.
struct DailyEvent {
    ActivityButton button{};
    Destination destination{};
    /// The number of its emblem, and its drawn name.
    int icon{};
    const char* word{};

    // It is offered while both hold, as far as it has them.
    std::optional<GameFunction> gate;
    bool (*isOn)() = nullptr;

    /// Whether it still asks for attention after a tap. Without this a tap clears its flag.
    bool (*staysMarked)() = nullptr;
    /// The countdown under the button; 0 shows none.
    int (*secondsLeft)() = nullptr;

    void noteTapped() const { updateBtnAction(button, staysMarked && staysMarked()); }
};

/// What is open to the player now, in the menu's order.
std::vector<DailyEvent> offeredDailyEvents();
std::optional<DailyEvent> findDailyEvent(ActivityButton button);

}  // namespace ink
