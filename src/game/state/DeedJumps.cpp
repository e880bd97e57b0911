/*
 * Maps each activeness deed to what its go button does: where to go, whether the window closes,
 * and which tips to show. Nothing is carried out here; small builders put together a DeedJump
 * value for the caller to act on. Deeds tied to a gang or a city also look at the lead hero and
 * the state of the wars.
 */
#include "game/state/DeedJumps.h"

#include "game/state/GangWarStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

DeedJump leaveFor(Destination destination) {
    return {.destination = destination, .closesWindow = true};
}

/// Joining may be refused, so the window stays.
DeedJump join(Destination event) {
    return {.destination = event};
}

DeedJump refuse(std::vector<std::string> tips) {
    return {.tips = std::move(tips)};
}

// The jump is built before the gate is tested, which costs nothing as building one has no effect;
// a closed function drops it whole, destination included.
DeedJump gated(GameFunction gate, const DeedJump& jump) {
    return functionIsOpen(gate) ? jump : refuse({"ALERT_SYSTEM_NOT_OPEN"});
}

bool hasGang() {
    return g_leadHero.iGangId != 0;
}

bool holdsCity() {
    return g_leadHero.gangCityID > 0;
}

template <typename War>
bool isAtPeace(const std::optional<War>& war) {
    // An absent war record counts as peace, so it alone refuses no jump.
    return !war || war->state == WAR_NONE;
}

// Without a gang the walk still starts, with its tip at once. A gang without a city walks only
// while the wrest war rests. A city holder joins the treasure war if it is on, and otherwise walks
// with the tip held back until the walk has begun.
DeedJump treasureWarJump() {
    DeedJump walk = leaveFor(Destination::TreasureGuard);
    if (!hasGang()) {
        walk.tips = {"BRISK_6"};
        return walk;
    }
    if (!holdsCity()) return isAtPeace(g_wrestWarInfo) ? walk : refuse({"BRISK_6", "CITY_TASK_1_3"});
    if (!isAtPeace(g_treasureWarInfo)) return join(Destination::TreasureWar);
    walk.laterTip = "BRISK_6";
    return walk;
}

DeedJump cityTaskJump() {
    if (!hasGang()) return refuse({"BRISK_12"});
    // A gang that holds a city may go even during the wrest war; one without is turned away while
    // it lasts.
    if (holdsCity() || isAtPeace(g_wrestWarInfo)) return leaveFor(Destination::CityTaskGiver);
    return refuse({"CITY_TASK_1_3"});
}

}  // namespace

DeedJump jumpFor(Deed deed) {
    using Gate = GameFunction;
    using To = Destination;
    switch (deed) {
        case Deed::StoryInstance: return leaveFor(To::StoryInstances);
        case Deed::OpenInstance: return leaveFor(To::OpenInstances);
        case Deed::Tower: return leaveFor(To::Tower);
        case Deed::TeamInstance: return gated(Gate::TeamCopy, leaveFor(To::TeamInstances));
        case Deed::BossChallenge: return leaveFor(To::BossLadder);
        case Deed::SectTrial: return gated(Gate::SectsSelect, leaveFor(To::SectTrials));
        case Deed::DriftWar: return leaveFor(To::DriftWar);
        case Deed::BookHouse: return gated(Gate::Book, leaveFor(To::BookHouse));
        case Deed::WingPractice: return gated(Gate::Wing, leaveFor(To::EstateWing));
        case Deed::Travel: return gated(Gate::Travel, leaveFor(To::Travel));
        case Deed::IntruderDefence: return gated(Gate::Intruder, join(To::IntruderDefence));
        case Deed::EscapeKill: return join(To::EscapeKill);
        case Deed::TreasureWar: return treasureWarJump();
        // An empty jump: no destination, no tip, and the window stays open.
        case Deed::DailyLogin: return {};
        case Deed::AllianceTask: return leaveFor(To::AllianceBase);
        case Deed::DailyTask: return leaveFor(To::DailyTaskGiver);
        case Deed::Arena: return leaveFor(To::Arena);
        case Deed::GangContribution: return hasGang() ? leaveFor(To::GangTechnology) : refuse({"OPEN_SCENE_53"});
        case Deed::CityTask: return cityTaskJump();
        case Deed::TreasureHunt: return leaveFor(To::TreasureHunt);
        case Deed::Mining: return leaveFor(To::Digging);
        case Deed::Fishing: return gated(Gate::Fishing, leaveFor(To::Fishing));
        case Deed::MaterialProduction: return leaveFor(To::EstateWorkshop);
        case Deed::TravelMoney:
        case Deed::Booth:
        case Deed::ServantMassage:
        case Deed::ServantMusic:
        case Deed::ServantTease: return leaveFor(To::Estate);
        case Deed::EstateChores: return leaveFor(To::EstateChores);
    }
    return {};
}

}  // namespace ink
