/*
 * Holds the table of daily event buttons and picks from it those that the player can be offered
 * now. A row joins a button to its destination and art, and to optional conditions: a function
 * gate, a test that the event is on, a test that its mark stays after a tap, and a countdown. The
 * tests are plain function pointers that read the stores when called, so the table is constant
 * while its answers follow the game. Callers get copies of the rows and may call the same pointers
 * later for fresh answers.
 */
#include "game/state/DailyEvents.h"

#include <algorithm>

#include "game/state/Activeness.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/MineBattleStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"

namespace ink {
namespace {

// Covers the states from WAR_APPLYING up to but not including WAR_ENDED, so it relies on the
// numeric order of those constants. A war with no information yet counts as not under way.
template <typename War>
bool isUnderWay(const std::optional<War>& war) {
    return war && war->state >= WAR_APPLYING && war->state < WAR_ENDED;
}

/// Out of the phase whose countdown the button shows, it shows none: an escape kill that has started early, before its
/// ready countdown ran out, would otherwise keep the last figure of that countdown under its button while it runs.
template <typename Event>
int secondsLeftIn(const std::optional<Event>& event, int state) {
    // Both a missing event and another state give 0, which the menu takes as no countdown.
    return event && event->state == state ? event->count_down.left() : 0;
}

// The table uses this both to offer the button and to keep its mark, so a tap does not clear the
// mark while the war is under way.
bool wrestWarIsOn() {
    return isUnderWay(g_wrestWarInfo);
}

bool treasureWarIsOn() {
    return isUnderWay(g_treasureWarInfo);
}

// Leaves out the gang, unlike cityWarIsOn. During a war a player whose iGangId is 0 gets true here
// but false there, and so is not offered the button.
bool cityWarIsRunning() {
    return isUnderWay(g_cityWarInfo);
}

bool cityWarIsOn() {
    return g_leadHero.iGangId != 0 && cityWarIsRunning();
}

bool sealIsOn() {
    return g_alliSeal_state == ALLIANCE_SEAL_RUNNING;
}

using Gate = GameFunction;
using To = Destination;

// clang-format off
constexpr DailyEvent EVENTS[] = {
    {BTN_ARENA, To::Arena, 7, "UI/054.png", Gate::Race},
    {BTN_CHALLENGE, To::BossLadder, 9, "UI/055.png", Gate::Challenge},
    {BTN_HUNT, To::TreasureHunt, 8, "UI/053.png", Gate::Fossick},
    {BTN_DIG, To::Digging, 10, "UI/056.png", Gate::Mine},
    {BTN_ESCAPEKILL, To::EscapeKill, 5, "UI/051.png", Gate::EscapeKill, nullptr,
     [] { return g_escapeKill && g_escapeKill->state == ESCAPE_KILL_READY; },
     [] { return secondsLeftIn(g_escapeKill, ESCAPE_KILL_READY); }},
    {BTN_WRESTWAR, To::WrestWar, 4, "UI/050.png", Gate::Race, wrestWarIsOn, wrestWarIsOn,
     [] { return secondsLeftIn(g_wrestWarInfo, WAR_APPLYING); }},
    {BTN_DRIFTWAR, To::DriftWar, 21, "UI/296.png", Gate::Torrent},
    {BTN_TOWER, To::Tower, 19, "UI/298.png", Gate::Tower},
    {BTN_TREASUREWAR, To::TreasureWar, 3, "UI/057.png", {}, treasureWarIsOn, treasureWarIsOn,
     [] { return secondsLeftIn(g_treasureWarInfo, WAR_APPLYING); }},
    {BTN_INTRUDER, To::IntruderDefence, 6, "UI/052.png", Gate::Intruder, nullptr,
     [] { return g_IntruderInfo && g_IntruderInfo->state != INTRUDER_ENDED; }},
    {BTN_CITYWAR, To::CityWar, 1, "UI/049.png", {}, cityWarIsOn, cityWarIsRunning},
    {BTN_CHALLENGECOPY, To::TeamInstances, 25, "UI/357.png", Gate::TeamCopy},
    {BTN_SECTS, To::SectTrials, 26, "UI/431_1.png", Gate::SectsSelect},
    {BTN_TRAVEL, To::Travel, 30, "UI/469_1.png", Gate::Travel},
    {BTN_MINBATTLE, To::MineBattle, 34, "UI/506_1.png", Gate::MineBattle, nullptr,
     mineBattleIsRunning},
    {BTN_ALLISEAL, To::AllianceSeal, 43, "UI/657_1.png", Gate::League, sealIsOn, sealIsOn},
    {BTN_ACTIVENESS, To::Activeness, 31, "UI/470_1.png", Gate::Brisk, nullptr, Activeness::haveReward},
    {BTN_HUNTBIRD, To::HuntBird, 39, "UI/588.png", {}, [] { return activityWasReportedRunning(ACTIVITY_HUNTBIRD); }},
    {BTN_OPENSERVERREWARD, To::OpenServerReward, 32, "UI/491_1.png", {},
     [] { return activityIsRunning(ACTIVITY_OPENSERVERRWD); },
     [] { return isButtonMarked(BTN_OPENSERVERREWARD); }},
    {BTN_MAGICARMS, To::GodWeapons, 40, "UI/654_1.png", Gate::GodWeapon},
    {BTN_CHAMPION, To::Championship, 33, "UI/495_1.png"},
};
// clang-format on

bool isOffered(const DailyEvent& event) {
    // A condition that a row lacks counts as met. The championship row has neither a gate nor an
    // isOn test, so it is offered at any time; the wrest war needs both its gate open and the war
    // under way.
    return (!event.gate || functionIsOpen(*event.gate)) && (!event.isOn || event.isOn());
}

}  // namespace

std::vector<DailyEvent> offeredDailyEvents() {
    std::vector<DailyEvent> offered;
    // Copies in table order, so moving a row in EVENTS moves its button in the menu.
    std::ranges::copy_if(EVENTS, std::back_inserter(offered), isOffered);
    return offered;
}

std::optional<DailyEvent> findDailyEvent(ActivityButton button) {
    // Searches the whole table without asking isOffered, so an event that is closed to the player
    // is found too. A button with no row gives an empty result.
    const auto event = std::ranges::find(EVENTS, button, &DailyEvent::button);
    return event == std::end(EVENTS) ? std::nullopt : std::optional(*event);
}

}  // namespace ink
