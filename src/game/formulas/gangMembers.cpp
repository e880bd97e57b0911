/*
 * Decides what the members tab shows and what a post permits, as pure functions of their
 * arguments. Posts are numbers that fall as the rank rises, so rights are tested by comparing
 * them.
 */
#include "game/formulas/gangMembers.h"

namespace ink {
namespace {

constexpr int CHAIRMAN = 1;
constexpr int VICE_CHAIRMAN = 2;
constexpr int ELDER = 3;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

ButtonShown enabledUnless(bool disabled) {
    return disabled ? ButtonShown::Disabled : ButtonShown::Enabled;
}

}  // namespace

OfflineTime offlineTime(int secondsOffline) {
    const int days = secondsOffline / DAY;
    if (days >= 365) return {"gang.label.offlineYear", days / 365};
    // Months start at 31 days but are counted in thirties, so 45 days read as 1 month and 364 days
    // as 12.
    if (days >= 31) return {"gang.label.offlineMonth", days / 30};
    if (days >= 2) return {"gang.label.offlineDay", days};
    if (const int hours = secondsOffline / HOUR; hours >= 1) return {"gang.label.offlineHour", hours};
    if (const int minutes = secondsOffline / MINUTE; minutes >= 1) return {"gang.label.offlineMin", minutes};
    return {"gang.label.offlineSec", std::nullopt};
}

MemberButtons memberButtons(int ownPost, std::optional<int> chosenPost, int gangLevel) {
    MemberButtons buttons{.applicants = ButtonShown::Enabled};
    // No chosen row counts as the chairman. The vice chairman's branch relies on this: its `||`
    // stops before an empty `chosenPost` is dereferenced.
    const bool chairmanChosen = !chosenPost || *chosenPost == CHAIRMAN;
    if (ownPost == CHAIRMAN) {
        buttons.transfer = enabledUnless(chairmanChosen);
        buttons.disband = enabledUnless(gangLevel > MAX_DISBANDING_GANG_LEVEL);
        buttons.expel = enabledUnless(chairmanChosen);
        buttons.invite = ButtonShown::Enabled;
    } else if (ownPost == VICE_CHAIRMAN) {
        buttons.leave = ButtonShown::Enabled;
        // Unlike the chairman, a vice chairman cannot expel another of the same post.
        buttons.expel = enabledUnless(chairmanChosen || *chosenPost == VICE_CHAIRMAN);
        buttons.takeOver = ButtonShown::Enabled;
        buttons.invite = ButtonShown::Enabled;
    } else {
        buttons.leave = ButtonShown::Enabled;
        buttons.promote = ButtonShown::Enabled;
    }
    // What no branch has set stays Hidden, the default of the struct.
    return buttons;
}

bool decidesOnApplicants(int post) {
    return post >= CHAIRMAN && post <= ELDER;
}

bool callsGangBoss(int post) {
    return post <= ELDER;
}

}  // namespace ink
