/*
 * Answers four requests about hero meridians: telling them, raising a point, resetting a meridian
 * and activating one. What is opened lives per hero in the session's Meridians state, while the
 * bonuses that follow from it are kept as effects on the hero in the Roster, so a change to points
 * has to reach both. Raising spends antecedents, resetting takes money and gives the antecedents
 * back, and activating uses up an item. Each of these checks everything before it changes
 * anything, and a refusal replies with Failed. The veteran's starting points and effects come from
 * one shared constant.
 */
#include "game/formulas/meridians.h"

#include <algorithm>

#include "game/protocol/protocol_c2s_meridian.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/tables/xml_heroes.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Inventory.h"
#include "sandbox/Meridians.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

/// The veteran's first meridian: its first four points, the way through them open and the rest still shut.
const ListedMeridian VETERAN_FIRST{.meridianID = 1, .points = {{1, 6}, {2, 4}, {3, 2}, {4, 1}}};

// Turns the stored list into a lookup by point. A point that was never opened has no entry, which
// callers read as level 0.
MeridianPointLevels levelsOf(const ListedMeridian& meridian) {
    MeridianPointLevels levels;
    for (const OpenedPoint& point : meridian.points) levels[point.pointID] = point.level;
    return levels;
}

// The pointer leads into the stored list, so writes through it change the state; look it up again
// after adding an entry.
ListedMeridian* findListed(MeridianState& state, int meridianId) {
    const auto found = std::ranges::find(state, meridianId, &ListedMeridian::meridianID);
    return found == state.end() ? nullptr : &*found;
}

// Meridians 1 to 3 are open from the start, even without an entry. Any other is open once it has
// an entry, even one with no points.
bool isOpen(MeridianState& state, int meridianId) {
    return (meridianId >= 1 && meridianId <= 3) || findListed(state, meridianId);
}

int heroLevel(Session& session, int heroId) {
    const OwnedHero* hero = session.state<Roster>().find(heroId);
    return hero ? hero->level : 1;
}

void info(Session& session, const Packet_c2s_HeroMeridianInfo& request) {
    session.send(Packet_s2c_HeroMeridianInfo{session.state<Meridians>().byHero[request.heroID]});
}

void raise(Session& session, const Packet_c2s_HeroMeridianUpdate& request) {
    auto& record = session.state<RoleRecord>();
    MeridianState& state = session.state<Meridians>().byHero[request.heroID];
    Packet_s2c_HeroMeridianUpdate reply{MeridianResult::Failed, record.antecedents};
    const MeridianConfig* meridian = g_meridian->meridians.find(request.meridianID);
    const MeridianPointConfig* point = meridian ? meridian->points.find(request.pointID) : nullptr;
    if (!point || !session.state<Roster>().find(request.heroID) || !isOpen(state, request.meridianID)) {
        return session.send(reply);
    }
    ListedMeridian* listed = findListed(state, request.meridianID);
    const MeridianPointLevels levels = listed ? levelsOf(*listed) : MeridianPointLevels{};
    // The cost is looked up by the level held now: a point at 4 pays the cost for level 4 and
    // becomes 5.
    const int level = levels.contains(request.pointID) ? levels.at(request.pointID) : 0;
    const int cost = meridianPointCost(*point, level);
    if (level >= MERIDIAN_POINT_TOP_LEVEL || !isMeridianPointReachable(*point, levels) || record.antecedents < cost) {
        return session.send(reply);
    }
    // Reached only after all checks, so a refused request leaves no empty entry, which would count
    // as an open meridian.
    if (!listed) listed = &state.emplace_back(ListedMeridian{.meridianID = request.meridianID});
    const auto opened = std::ranges::find(listed->points, request.pointID, &OpenedPoint::pointID);
    if (opened != listed->points.end()) {
        ++opened->level;
    } else {
        listed->points.push_back({request.pointID, 1});
    }
    // The roster carries one bonus for each attribute: the sum over the meridians that raise it.
    AttrMap sums;
    // Summed afresh after the level has changed, over all of the hero's meridians, so the new
    // level is already counted.
    for (const ListedMeridian& each : state) {
        if (const MeridianConfig* rules = g_meridian->meridians.find(each.meridianID))
            addAttrs(sums, meridianGains(*rules, levelsOf(each)));
    }
    OwnedHero& hero = *session.state<Roster>().find(request.heroID);
    // The whole list is replaced, so a bonus from any other source kept here would be lost at the
    // next raise.
    hero.effects.clear();
    for (const auto& [type, value] : sums) hero.effects.push_back({static_cast<std::int8_t>(type), value});
    record.antecedents -= cost;
    session.send(Packet_s2c_HeroMeridianUpdate{MeridianResult::Done, record.antecedents});
    countSideTaskOf(session, ACUPOINT_SIDE_TASK);
    reportPotential(session);
}

void reset(Session& session, const Packet_c2s_HeroMeridianReset& request) {
    auto& record = session.state<RoleRecord>();
    MeridianState& state = session.state<Meridians>().byHero[request.heroID];
    ListedMeridian* listed = findListed(state, request.meridianID);
    const MeridianConfig* meridian = g_meridian->meridians.find(request.meridianID);
    const bool anything =
        listed && std::ranges::any_of(listed->points, [](const OpenedPoint& p) { return p.level > 0; });
    // Payment comes last in the condition, so no money is taken when there is nothing to reset.
    if (!meridian || !anything || !record.payMoney(meridianResetCost(heroLevel(session, request.heroID)))) {
        return session.send(Packet_s2c_HeroMeridianReset{MeridianResult::Failed, record.antecedents});
    }
    // Gives back what the raises cost, step by step: a point at level 3 returns the costs for
    // levels 0, 1 and 2.
    for (const OpenedPoint& opened : listed->points) {
        const MeridianPointConfig* point = meridian->points.find(opened.pointID);
        for (int level = 0; point && level < opened.level; ++level)
            record.antecedents += meridianPointCost(*point, level);
    }
    // Takes off only this meridian's share, leaving what others add to the same attribute. It must
    // run before the points are cleared, as the share is worked out from them.
    if (OwnedHero* hero = session.state<Roster>().find(request.heroID)) {
        for (const auto& [type, value] : meridianGains(*meridian, levelsOf(*listed))) {
            const auto effect = std::ranges::find(hero->effects, type, [](const HeroEffect& e) { return int{e.type}; });
            if (effect != hero->effects.end()) effect->effect -= value;
        }
    }
    // Only the points go. The entry stays, so a meridian opened with an item remains open.
    listed->points.clear();
    session.send(Packet_s2c_HeroMeridianReset{MeridianResult::Done, record.antecedents});
    reportPotential(session);
}

void activate(Session& session, const Packet_c2s_HeroMeridianActive& request) {
    MeridianState& state = session.state<Meridians>().byHero[request.heroID];
    const MeridianConfig* meridian = g_meridian->meridians.find(request.meridianID);
    Packet_s2c_HeroMeridianActive reply{MeridianResult::Failed, 0};
    // An open meridian is refused here, before the inventory is touched, so no second item is
    // spent on it.
    if (!meridian || !meridian->activationItem || isOpen(state, request.meridianID)) return session.send(reply);
    auto& inventory = session.state<Inventory>();
    const ItemInstance* stack = inventory.findModel(*meridian->activationItem);
    if (!stack) return session.send(reply);
    // Copied before consume changes the inventory that the pointer leads into; the reply still
    // needs the id.
    const std::int64_t stackId = stack->id;
    if (!inventory.consume(stackId, 1)) return session.send(reply);
    // The entry without points is what marks the meridian as open. It adds no bonus yet, so the
    // hero's effects stay as they are.
    state.push_back({.meridianID = request.meridianID});
    session.send(Packet_s2c_HeroMeridianActive{MeridianResult::Done, stackId});
    countSideTaskOf(session, MERIDIAN_SIDE_TASK);
    reportPotential(session);
}

const Feature meridians([](Sandbox& sandbox) {
    sandbox.on(info);
    sandbox.on(raise);
    sandbox.on(reset);
    sandbox.on(activate);
});

}  // namespace

// Fills in the points only; the matching bonuses come from veteranMeridianEffects. Other roles
// start with nothing listed.
Meridians::Meridians(Role& role) {
    if (role.isVeteran()) byHero[FIRST_ROLE_HERO_ID] = {VETERAN_FIRST};
}

// Uses the same gains calculation as raise and reset, so a later reset subtracts exactly what was
// given here. The meridian looked up must remain the one that VETERAN_FIRST names, now 1 in both
// places.
std::vector<HeroEffect> veteranMeridianEffects() {
    std::vector<HeroEffect> effects;
    for (const auto& [type, value] : meridianGains(g_meridian->meridians.at(1), levelsOf(VETERAN_FIRST))) {
        effects.push_back({static_cast<std::int8_t>(type), value});
    }
    return effects;
}

}  // namespace ink::sandbox
