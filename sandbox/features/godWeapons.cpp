// The role's god weapons, the suppression and sacrifice that raise them, and the grave in which they are won.
#include "game/formulas/godWeapons.h"

#include <algorithm>

#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_heroes.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/GodWeapons.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// One paid suppression adds this much. The sacrifice value below counts for each item instead.
constexpr int SUPPRESS_EXP = 20;
constexpr int SACRIFICE_EXP = 20;
/// Every tenth item strikes twice.
constexpr int CRIT_EVERY = 10;
// Seals 1 to 4 are fought singly. A request for seal 5, one past this, is the final fight that
// wins the weapon.
constexpr int LAST_SEAL = 4;

/// The veteran owns two weapons, follows the first and has broken two seals of the next one in the grave. A new
/// role owns none and finds the first weapon in the grave.
struct GodWeapons {
    // Only a veteran gets past the first line. Any other role keeps the member defaults, with the
    // grave at weapon 1 and no seal broken.
    explicit GodWeapons(Role& role) {
        if (!role.isVeteran()) return;
        owned.followGodWeaponId = 1;
        owned.godWeapons = {{.god_weapon_id = 1, .gold_weapon_level = 3, .exp = 450, .suppress_count = 2},
                            {.god_weapon_id = 101, .gold_weapon_level = 10}};
        // Weapon 2 with two seals broken, so openGrave accepts only seal 3 of weapon 2 next.
        grave = {2, 2};
    }

    // Returns null for a weapon the role does not own. The pointer leads into the stored list, so
    // callers change the weapon through it, and it must not be kept across an addition to that
    // list.
    OwnedGodWeapon* find(int id) {
        const auto found = std::ranges::find(owned.godWeapons, id, &OwnedGodWeapon::god_weapon_id);
        return found == owned.godWeapons.end() ? nullptr : &*found;
    }

    GodWeaponState owned;
    /// The weapon in the grave and its broken seals, as the grave's query is answered.
    Packet_S2C_QueryGodWeaponGrave grave{1, 0};
};

/// The server keeps the levels: experience beyond a level's need carries into the next.
void gainExp(OwnedGodWeapon& weapon, int exp) {
    // May be null for an id the table lacks. The loop then stops at once and the weapon keeps the
    // added experience at its old level.
    const GodWeaponConfig* config = data_Utils_xmlUtils_getGodWeaponById(weapon.god_weapon_id);
    weapon.exp += exp;
    // Runs once for each level gained, so one large gain can climb several. If level 3 needed 500,
    // a weapon there with 450 that gains 60 would reach level 4 with 10 left.
    while (weapon.gold_weapon_level < GOD_WEAPON_TOP_LEVEL) {
        const GodWeaponLevel* level = config ? config->findLevel(weapon.gold_weapon_level) : nullptr;
        // A level without a row or without a positive need ends the climb. Without that test a
        // need of 0 would raise the weapon for free on every pass.
        if (!level || level->exp <= 0 || weapon.exp < level->exp) return;
        weapon.exp -= level->exp;
        ++weapon.gold_weapon_level;
    }
    // Reached only at the top level, where there is nothing left to fill, so the remainder is
    // dropped.
    weapon.exp = 0;
}

/// A weapon's item brings the weapon at its first level. The item stays when it is not held, brings no weapon or
/// brings one that the role owns.
void useGodWeaponItem(Session& session, const Packet_C2S_UseGodWeaponItem& request) {
    // The numbers are the results sent to the client, so they must not be renumbered.
    enum Verdict : std::int8_t { Brought = 0, Failed = 1, NoSuchItem = 2, AlreadyOwned = 3 };
    const auto answer = [&](Verdict verdict) { session.send(Packet_S2C_UseGodWeaponItemResult{ItemResult{verdict}}); };
    auto& inventory = session.state<Inventory>();
    // The request names one held item by its own id. The weapon is then looked up by that item's
    // model id.
    const ItemInstance* held = inventory.find(request.item_id);
    if (!held) return answer(NoSuchItem);
    const auto brought = std::ranges::find(g_godWeapon->godWeapon, held->model_id, &GodWeaponConfig::itemId);
    if (brought == g_godWeapon->godWeapon.end()) return answer(Failed);
    GodWeapons& weapons = session.state<GodWeapons>();
    // Tested before anything is taken, so a refused item stays in the inventory.
    if (weapons.find(brought->id)) return answer(AlreadyOwned);

    ItemChangeList changes;
    // The item must be gone before the weapon is added. If it can't be taken, the role gains
    // nothing.
    if (!inventory.takeById(request.item_id, 1, changes)) return answer(Failed);
    reportQuietly(session, changes);
    weapons.owned.godWeapons.push_back({.god_weapon_id = brought->id, .gold_weapon_level = 1});
    answer(Brought);
}

void answerGodWeapons(Session& session, const c2S_QueryGodWeapon&) {
    session.send(Packet_S2C_GodWeapons{session.state<GodWeapons>().owned});
}

void suppress(Session& session, const c2S_SuppressGodWeapon& request) {
    OwnedGodWeapon* weapon = session.state<GodWeapons>().find(request.god_weapon_id);
    // Refused before any gold is paid. At the top level gainExp would only reset the experience to
    // 0, and the price would buy nothing.
    if (!weapon || weapon->gold_weapon_level >= GOD_WEAPON_TOP_LEVEL)
        return session.send(Packet_S2C_SuppressGodWeapon{SuppressResult{2}});
    RoleRecord& record = session.state<RoleRecord>();
    // The price follows from the suppressions already made: the veteran's first weapon starts at a
    // count of 2 and pays the price for 2. A failed payment leaves weapon and count as they were.
    if (!record.payGold(suppressPrice(weapon->suppress_count))) {
        return session.send(Packet_S2C_SuppressGodWeapon{SuppressResult::NotEnoughGold});
    }
    gainExp(*weapon, SUPPRESS_EXP);
    // Raised only after the payment, so the new count sets the price of the next suppression, and
    // the reply below carries it.
    ++weapon->suppress_count;
    session.send(Packet_S2C_SuppressGodWeapon{
        SuppressResult::Done, SuppressedWeapon{weapon->god_weapon_id, weapon->gold_weapon_level, weapon->exp,
                                               static_cast<std::int32_t>(record.golds), weapon->suppress_count}});
    reportPotential(session);
}

void sacrifice(Session& session, const c2S_SacrificeGodWeapon& request) {
    OwnedGodWeapon* weapon = session.state<GodWeapons>().find(request.god_weapon_id);
    const int count = request.sacrifice_count;
    // A count of 0 or less is turned away here, before it reaches takeItem and the experience sum.
    // Only the one sacrifice item is accepted, and a weapon at the top level takes no more.
    if (!weapon || count <= 0 || request.item_id != SACRIFICE_ITEM_ID ||
        weapon->gold_weapon_level >= GOD_WEAPON_TOP_LEVEL) {
        return session.send(Packet_S2C_SacrificeGodWeapon{SacrificeResult{1}});
    }
    // The items are paid first, and the weapon gains nothing when they can't be taken.
    if (!takeItem(session, SACRIFICE_ITEM_ID, count)) {
        return session.send(Packet_S2C_SacrificeGodWeapon{SacrificeResult::NotEnoughItems});
    }
    // Whole division, so 9 items give no critical strike and 25 give 2.
    const int crits = count / CRIT_EVERY;
    // Each critical strike counts as one more item: 25 items with 2 strikes add 20 * 27 = 540. The
    // reply reports this full amount, even if gainExp drops a part of it at the top level.
    const int added = SACRIFICE_EXP * (count + crits);
    gainExp(*weapon, added);
    session.send(Packet_S2C_SacrificeGodWeapon{
        SacrificeResult::Done, SacrificedWeapon{weapon->god_weapon_id, weapon->gold_weapon_level, SACRIFICE_ITEM_ID,
                                                count, crits, added, weapon->exp}});
    reportPotential(session);
}

void follow(Session& session, const c2S_GodWeaponFollow& request) {
    GodWeapons& weapons = session.state<GodWeapons>();
    // A weapon the role does not own is ignored without a reply.
    if (!weapons.find(request.god_weapon_id)) return;
    std::int32_t& followed = weapons.owned.followGodWeaponId;
    // Works as a switch: asking for the weapon already followed sets 0, which means none. The
    // reply carries the state after the change, not the id that was asked for.
    followed = followed == request.god_weapon_id ? 0 : request.god_weapon_id;
    session.send(Packet_S2C_GodWeaponFollow{followed});
}

void queryGrave(Session& session, const c2S_QueryGodWeaponGrave&) {
    const auto& grave = session.state<GodWeapons>().grave;
    session.send(grave);
}

/// Each seal has its guardians; the last fight is against all of them.
std::vector<int> guardiansOf(int seal) {
    constexpr int GUARDIAN = 200401;
    // Any seal past the fourth brings all three guardians, 200401 to 200403, into one fight.
    if (seal > LAST_SEAL) return {GUARDIAN, GUARDIAN + 1, GUARDIAN + 2};
    // The three guardians take turns: seals 1, 2 and 3 meet 200401, 200402 and 200403, and seal 4
    // meets 200401 again.
    return {GUARDIAN + (seal - 1) % 3};
}

/// The guardians come one after the other: a formation of fewer heroes than they are tires and falls.
bool outnumbers(Session& session, const std::vector<int>& guardians) {
    // Counts only recruited heroes who stand in the formation, and leaves out the one with
    // BEAUTY_HERO_ID.
    const auto fights = [](const OwnedHero& hero) {
        return hero.recruited && hero.isInFormation() && hero.id != BEAUTY_HERO_ID;
    };
    // An equal number is enough: one hero wins a single seal, and three win the final fight.
    return std::ranges::count_if(session.state<Roster>().heroes, fights) >= std::ssize(guardians);
}

void openGrave(Session& session, const c2S_OpenGodWeaponGrave& request) {
    GodWeapons& weapons = session.state<GodWeapons>();
    auto& grave = weapons.grave;
    // Only the next seal of the weapon now in the grave can be fought, so a repeated or skipped
    // seal is refused. The table lookup also stops a grave that has moved past the last known
    // weapon, and the reward step below relies on it when it uses the weapon's row unchecked.
    if (request.god_weapon_id != grave.god_weapon_id || request.seal_level != grave.seal_level + 1 ||
        !data_Utils_xmlUtils_getGodWeaponById(grave.god_weapon_id)) {
        return session.send(Packet_S2C_OpenGodWeaponGrave{GraveFightResult{1}});
    }
    const std::vector<int> guardians = guardiansOf(request.seal_level);
    // A lost fight is recorded and answered but leaves the grave unchanged, so the same seal can
    // be tried again.
    if (!outnumbers(session, guardians)) {
        const ReportID lost = recordTeamFight(session.role(), {.won = false, .defenders = guardians});
        return session.send(Packet_S2C_OpenGodWeaponGrave{
            GraveFightResult::Fought,
            GraveFight{BattleResult::BATTLE_RESULT_TARGET_WIN, lost, grave.god_weapon_id, grave.seal_level}});
    }
    const ReportID report = recordTeamFight(session.role(), {.defenders = guardians});
    // The won fight pays its seal's reward, which the fight's result shows from the same table.
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(grave.god_weapon_id);
    // A seal without a row in the table pays nothing, and the fight still counts.
    if (const ResourceReward* reward = weapon->sealRewards.find(request.seal_level)) grantAndReport(session, *reward);
    if (request.seal_level > LAST_SEAL) {
        weapons.owned.godWeapons.push_back({.god_weapon_id = grave.god_weapon_id, .gold_weapon_level = 1});
        // Every player online hears of it.
        const RoleRecord& record = session.state<RoleRecord>();
        // Must come before the grave moves on, since it names the weapon just won.
        session.sandbox.push(Packet_S2C_GodWeaponBroadcast{.name = record.rolename,
                                                           .if_lvl = record.inner_force_lvl,
                                                           .innerForceRound = record.inner_force_round,
                                                           .weapon_id = grave.god_weapon_id});
        // The next id up lies in the grave with no seal broken. The reply below is built after
        // this step, so winning weapon 2 answers with weapon 3 and 0 seals.
        grave = {grave.god_weapon_id + 1, 0};
    } else {
        grave.seal_level = request.seal_level;
    }
    session.send(Packet_S2C_OpenGodWeaponGrave{
        GraveFightResult::Fought,
        GraveFight{BattleResult::BATTLE_RESULT_ATTACKER_WIN, report, grave.god_weapon_id, grave.seal_level}});
    reportPotential(session);
}

void queryStrategy(Session& session, const c2S_GodWeaponQueryStrategy& request) {
    GraveStrategyList list{request.weapon_item_id, request.seal_level};
    // Each guide gets a freshly recorded fight, led by that guide against the guardians of the
    // seal asked for. The role's own grave is neither read nor changed.
    for (const ScriptedPlayer* guide : scriptedIn(WorldPart::GraveGuide)) {
        const std::string name = guide->name.in(session.edition);
        const ReportID report = recordTeamFight(session.role(), {.leader = Rival{name, guide->heroId, guide->level},
                                                                 .defenders = guardiansOf(request.seal_level)});
        list.plays.push_back(
            {name, static_cast<std::int16_t>(guide->level), guide->innerForce, guide->innerForceRound, report});
    }
    // The count travels beside the list, so it is set once the list is full.
    list.player_count = static_cast<std::int8_t>(list.plays.size());
    session.send(Packet_S2C_GodWeaponQueryStrategy{list});
}

// The handlers are private to this file, so a new one does nothing until it is added here.
const Feature godWeapons([](Sandbox& sandbox) {
    sandbox.on(useGodWeaponItem);
    sandbox.on(answerGodWeapons);
    sandbox.on(suppress);
    sandbox.on(sacrifice);
    sandbox.on(follow);
    sandbox.on(queryGrave);
    sandbox.on(openGrave);
    sandbox.on(queryStrategy);
});

}  // namespace

// Sums over the whole owned list, whichever weapon is followed, and works from the current state
// at each call.
AttrMap ownGodWeaponGains(Role& role) {
    return ownedGodWeaponGains(role.state<GodWeapons>().owned.godWeapons);
}

std::optional<FollowingGodWeapon> followingGodWeapon(Role& role) {
    GodWeapons& weapons = role.state<GodWeapons>();
    // When none is followed the id is 0, find turns up no weapon, and the result is empty.
    const OwnedGodWeapon* weapon = weapons.find(weapons.owned.followGodWeaponId);
    const GodWeaponConfig* config = weapon ? data_Utils_xmlUtils_getGodWeaponById(weapon->god_weapon_id) : nullptr;
    if (!config) return {};
    FollowingGodWeapon following{weapon->god_weapon_id, weapon->exp};
    // gainExp subtracts each level's need as it is passed, so the stored experience covers only
    // the current level. Adding back the needs of the lower levels gives the total: a weapon at
    // level 3 with 450 reports 450 plus the needs of levels 1 and 2.
    for (int level = 1; level < weapon->gold_weapon_level; ++level) {
        if (const GodWeaponLevel* reached = config->findLevel(level)) following.weapon_exp += reached->exp;
    }
    return following;
}

std::vector<HeroEffect> godWeaponEffects(Role& role) {
    std::vector<HeroEffect> effects;
    for (const auto& [type, value] : ownGodWeaponGains(role))
        effects.push_back({static_cast<std::int8_t>(type), value});
    return effects;
}

}  // namespace ink::sandbox
