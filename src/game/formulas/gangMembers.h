#pragma once

#include <optional>
#include <string_view>

namespace ink {

/// How long ago an offline member left, as the members tab words it: the text's key and the number for its "{0}".
struct OfflineTime {
    std::string_view key;
    std::optional<int> count;

    bool operator==(const OfflineTime&) const = default;
};

/// Years from 365 days, months (of 30 days) from 31, days from 2, then hours, minutes, and under a minute no number.
OfflineTime offlineTime(int secondsOffline);

enum class ButtonShown { Hidden, Disabled, Enabled };

/// The management buttons of the members tab, by the player's post and the post of the chosen row.
struct MemberButtons {
    ButtonShown transfer = ButtonShown::Hidden;
    ButtonShown leave = ButtonShown::Hidden;
    ButtonShown disband = ButtonShown::Hidden;
    ButtonShown expel = ButtonShown::Hidden;
    ButtonShown promote = ButtonShown::Hidden;
    ButtonShown takeOver = ButtonShown::Hidden;
    ButtonShown applicants = ButtonShown::Hidden;
    ButtonShown invite = ButtonShown::Hidden;

    bool operator==(const MemberButtons&) const = default;
};

/// A gang above this level can no longer be disbanded.
inline constexpr int MAX_DISBANDING_GANG_LEVEL = 5;

/// `chosenPost` is nothing while no row is chosen: then nobody is there to hand the chair to or to expel.
MemberButtons memberButtons(int ownPost, std::optional<int> chosenPost, int gangLevel);

/// Chairman, vice chairmen and elders decide on applicants.
bool decidesOnApplicants(int post);

/// Hall masters, elites and common members cannot call a gang boss.
bool callsGangBoss(int post);

}  // namespace ink
