#pragma once

#include <set>
#include <variant>

#include "game/state/MenuSlots.h"
#include "game/state/RedDots.h"
#include "game/tables/xml_functionOpen.h"

namespace ink {

/// The functions that were open at login or have been announced since.
inline auto& g_funcOpenList = roleStore<std::set<GameFunction>>();
/// Whether the daily board has been asked for since it opened. Each role keeps its own: a flag left over from an
/// earlier role of the same run would keep the next one's board from being asked for when it opens.
inline auto& g_dailyTaskIsOpen = roleStore<bool>();

/// What tells the player of a function that has opened.
struct FunctionAnnouncement {
    GameFunction function;
    /// In `g_funcBtnNameList`; null for a function that opens without a popup.
    const char* textKey;
    const char* icon;
    /// Where its button lives from now on.
    std::variant<std::monostate, ActivityButton, MenuSlot> home;
};

inline Signal<const FunctionAnnouncement&> functionAnnounced;

}  // namespace ink
