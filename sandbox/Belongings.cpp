/*
 * Builds a role's starting state and works out the combat power that follows from it. The
 * constructors fill the record, the roster and the cooldowns, and furnish the veteran far beyond a
 * newcomer. For combat power, the bonuses that heroes share are gathered from the role's state,
 * joined with what belongs to one hero, and handed to the formulas. The formation's total goes to
 * the client only when it differs from the one last recorded.
 */
#include "sandbox/Belongings.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/config.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/heartMethods.h"
#include "game/formulas/heroSums.h"
#include "game/formulas/innerForce.h"
#include "game/formulas/pets.h"
#include "game/formulas/recruitment.h"
#include "game/formulas/suitStones.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Adornments.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "sandbox/GodWeapons.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/Language.h"
#include "sandbox/Meridians.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Pets.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Training.h"

namespace ink::sandbox {
namespace {

constexpr int FIRST_ROLE_HEAD = 1030084;
constexpr int VETERAN_LEVEL = 80;
constexpr std::int8_t CENTRE_CELL = 4;
/// The veteran has already spent some gold today.
constexpr double VETERAN_SPENT_TODAY = 120;

void furnishVeteran(LeadRole& role, Edition edition) {
    role.rolename = VETERAN_NAME.in(edition);
    role.level = VETERAN_LEVEL;
    role.bag_count = 320;
    role.money = 5'000'000;
    role.golds = 50'000;
    role.antecedents = role.xiuwei = 200'000;
    role.prestige = 2'500'000;
    role.areaLvl = 120;
    role.day_reward_state = 1;
    role.day_reward_prestige = 600;
    role.foundry_score = role.foob = 5'000;
    role.vip_level = 6;
    role.vip_pay_sum = 10'000;
    // The cap that his VIP level raises, full.
    role.stamina_max += staminaCapChange(config.init_vip_level, role.vip_level);
    // Filled after the cap has been raised, which in turn needs `vip_level` from above; any
    // earlier, the bar would start short of full.
    role.stamina_cur = role.stamina_max;
    role.inner_force_lvl = 25;
    // Enough evil from the open maps to walk the granny over the bridge twice.
    role.evil_val = 40;
    role.guid_step = -1;
    role.beauty = BeautyRecord{.name = inLanguageOf(edition, "阿蘅", "A Hành"), .wuge = 1, .feeling_level = 10};
    role.iGangId = VETERAN_GANG_ID;
    role.gang_position = GANG_POSITION_CHAIRMAN;
    role.gang_flag = VETERAN_GANG_FLAG.in(edition);
    role.gangCityID = VETERAN_STRONGHOLD;
    role.alliance_id = 1;
    // The pet that sandbox/Pets.h gives him.
    role.pet_id = COMBAT_PET_ID;
    role.pet_lvl = VETERAN_PET_LEVEL;
    for (const auto& [modelId, model] : g_items) {
        // The number kept is the uses that remain, so the full limit means that none is used;
        // `bonusesOf` turns it back into uses made. An item without a limit is entered with 0.
        const ItemUseLimit unused{modelId, model.countlimit.value_or(0)};
        if (model.itemType == ItemType::MarrowPill) role.xisui.push_back(unused);
        if (model.itemType == ItemType::PetFruit) role.Zhuguo.push_back(unused);
    }
}

std::int64_t today() {
    constexpr std::int64_t DAY = std::int64_t{24} * 3600;
    // Whole days, cut off by integer division: second 86399 is still day 0, and second 86400
    // begins day 1.
    return Clock::seconds() / DAY;
}

template <typename Amount>
bool pay(Amount& held, Amount price) {
    // A price below zero is a fault of whoever asks it, not a charge that pays the role.
    if (price < 0 || held < price) return false;
    // A price equal to what is held passes and leaves 0; a refusal returns before this and leaves
    // the amount untouched.
    held -= price;
    return true;
}

}  // namespace

RoleRecord::RoleRecord(Role& role) {
    roleid = role.id;
    rolename = NEWCOMER_NAME.in(role.edition);
    hero_id = FIRST_ROLE_HERO_ID;
    head_id = FIRST_ROLE_HEAD;
    map_id = back_scene_id = role.isVeteran() ? MAIN_CITY_MAP : FIRST_CITY_MAP;
    level = 1;
    // The cells that every role has without buying any, from which the price of the next one counts.
    bag_count = config.bag_cell_count;
    money = 2'000;
    golds = 100;
    stamina_cur = stamina_max = 200;
    drift_rest_income = 10;
    spendingDay = today();
    // Furnishing overwrites newcomer values set above and adds to `stamina_max`, so it must follow
    // them; the corrections below must follow it in turn.
    if (role.isVeteran()) {
        furnishVeteran(*this, role.edition);
        spentToday = VETERAN_SPENT_TODAY;
    }
    if (role.isVeteran() && !role.sandbox.veteranInGang) {
        // Takes back the membership that furnishing has just given him, stronghold included.
        iGangId = gang_position = gangCityID = 0;
        gang_flag.clear();
    }
    // Here he may keep his gang and loses only the stronghold.
    if (role.isVeteran() && !role.sandbox.state<StrongholdStart>().veteranHoldsIt) gangCityID = 0;
    if (role.sandbox.rolesUnverified) fcm = 1;
    if (role.sandbox.tellsFirstLogins) is_first_login = 1;
    // Comes last because it depends on the level, which furnishing has raised from 1 to 80 for the
    // veteran.
    exp_upgrade = expToNextLevel(level);
}

void RoleRecord::countDownTopVip() {
    const std::int64_t now = Clock::seconds();
    // The first call only sets the stamp, as there is no earlier one to measure from. After that,
    // 100 seconds left at stamp 1000 become 70 at 1030, and an overdue card stops at 0.
    if (topVipCountedAt != 0 && top_vip_expire > 0) {
        top_vip_expire = static_cast<std::int32_t>(std::max<std::int64_t>(0, top_vip_expire - (now - topVipCountedAt)));
    }
    // The stamp moves even while no card runs, so the time up to now is not charged to a card
    // given afterwards.
    topVipCountedAt = now;
}

bool RoleRecord::payGold(double price) {
    if (!pay(golds, price)) return false;
    // A tally from an earlier day is dropped before this price is added: with 120 spent yesterday,
    // a price of 50 today leaves 50, not 170. A refused payment does not get this far.
    if (spendingDay != today()) spentToday = 0;
    spendingDay = today();
    spentToday += price;
    return true;
}

double RoleRecord::goldSpentToday() const {
    // The stored tally can still be an earlier day's, since it is reset by the next payment and
    // not by midnight.
    return spendingDay == today() ? spentToday : 0;
}

bool RoleRecord::payMoney(double price) {
    return pay(money, price);
}

bool RoleRecord::payStamina(int price) {
    // Free stamina goes first: a price of 30 with 20 free takes 10 from `stamina_cur`.
    const int fromFree = std::min<int>(price, free_stamina);
    if (!pay(stamina_cur, price - fromFree)) return false;
    // Taken only once the rest has been paid, so a refusal costs no free stamina either.
    free_stamina -= fromFree;
    return true;
}

Roster::Roster(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    // The lead hero stands first and copies the record's level as it is now; the two are separate
    // values from then on.
    heroes.push_back({.id = record.hero_id, .level = record.level, .pos = CENTRE_CELL, .recruited = true});
    if (!role.isVeteran()) return;
    heroes.front().effects = veteranMeridianEffects();

    heroes.push_back({.id = 100005, .level = VETERAN_LEVEL - 5, .pos = 1, .recruited = true});
    heroes.push_back({.id = 100006, .level = VETERAN_LEVEL - 10, .pos = 7, .recruited = true});
    heroes.push_back({.id = 100027, .level = VETERAN_LEVEL / 2, .recruited = true});
    heroes.push_back({.id = 100028, .level = 1, .recruited = true});
    heroes.push_back({.id = 100007, .level = VETERAN_LEVEL / 4, .recruited = false});
    // The first god hero lacks only 100013, whom the tavern offers.
    for (const int id : {100008, 100009, 100010, 100011, 100012, 100014, 100015, 100016}) {
        heroes.push_back({.id = id, .level = VETERAN_LEVEL / 8, .recruited = false});
    }
    heroes.push_back({.id = BEAUTY_HERO_ID, .pos = 2, .recruited = true});
}

OwnedHero* Roster::find(int heroId) {
    // The pointer leads into the vector, so adding or removing heroes can leave it dangling; look
    // the hero up again after such a change.
    const auto found = std::ranges::find(heroes, heroId, &OwnedHero::id);
    return found == heroes.end() ? nullptr : &*found;
}

namespace {

/// What the role's state gives every hero alike.
struct RoleBonuses {
    UsesByItem pills;
    PetBattleAttributes pet;
    AttrMap gang, costume, fateGroups, godWeapons;
};

RoleBonuses bonusesOf(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    const Roster& roster = role.state<Roster>();
    RoleBonuses bonuses;
    // The record holds the uses left, while the formulas take the uses made.
    for (const auto& [model, remaining] : record.xisui) bonuses.pills[model] = usesMade(model, remaining);
    UsesByItem fruits;
    for (const auto& [model, remaining] : record.Zhuguo) fruits[model] = usesMade(model, remaining);
    // Without a pet, neither its suits nor the fruits add anything, and `bonuses.pet` keeps its
    // initial value.
    if (const PetYard& yard = role.state<PetYard>(); yard.pet) {
        std::map<int, int> suits;
        for (const OwnedPetSuit& suit : yard.suits.own_pet_suits) suits[suit.suit_id] = suit.suit_lvl;
        bonuses.pet = petBattleGains(suits, yard.pet->halo_lvl, petSpeed(yard.pet->pet_lvl, fruits), fruits);
    }
    if (const SandboxGang* own = role.sandbox.state<GangWorld>().find(record.iGangId); own && record.iGangId != 0) {
        std::map<int, int> stored;
        // The formula gets each skill one level above the gang's own number, so 0 goes in as 1;
        // the saturating sum keeps the largest level from overflowing.
        for (const auto& [skill, level] : own->skills) stored[skill] = saturatingAdd(level, 1);
        bonuses.gang = gangSkillGains(stored);
    }
    for (const FashionState& fashion : role.state<Wardrobe>().fashions) {
        const CostumeConfig* config = g_fashion.find(fashion.fashion_id);
        // Owning a costume is not enough: it must be worn, and its id must be in the table.
        if (config && fashion.state == FashionWear::Worn) addAttrs(bonuses.costume, config->attries);
    }
    // A hero counts towards a group by being in the roster, recruited or not.
    bonuses.fateGroups = completeGroupsGains(
        [&](int heroId) { return std::ranges::find(roster.heroes, heroId, &OwnedHero::id) != roster.heroes.end(); });
    bonuses.godWeapons = ownGodWeaponGains(role);
    return bonuses;
}

HeroSources sourcesOf(Role& role, const RoleBonuses& bonuses, const OwnedHero& hero) {
    const RoleRecord& record = role.state<RoleRecord>();
    const auto& items = role.state<Inventory>().items;
    HeroSources sources{.heroId = hero.id,
                        .level = hero.level,
                        .suitStones = wornStoneBonuses(stonesWorn(items, hero.id)),
                        .pet = bonuses.pet.attributes,
                        .gang = bonuses.gang,
                        .fateGroups = bonuses.fateGroups,
                        .training = trainingGainsOf(role, hero.id),
                        .godWeapons = bonuses.godWeapons,
                        .costume = bonuses.costume};
    const HeroConfig* row = g_heroes.find(hero.id);
    // The pet's speed goes to the lead hero alone, as does the inner force below; the other heroes
    // still get the pet's attributes.
    if (hero.id == record.hero_id) sources.petSpeed = bonuses.pet.speed;
    if (row && hero.id == record.hero_id) {
        sources.innerForce =
            innerForceAttributes(*row, record.inner_force_round, record.inner_force_lvl, bonuses.pills);
    }
    for (const auto& [type, value] : hero.effects) sources.meridians[type] = value;
    for (const OwnedHeartMethod& method : role.state<HeartMethodBook>().methods) {
        const HeartMethodConfig* config = g_xinfa->find(method.id);
        // This assigns and does not add: if two methods named the same hero, the later one in the
        // list would count.
        if (config && method.hero_id == hero.id) sources.heartMethod = heartMethodGains(*config, method.lvl);
    }
    for (const ItemInstance& item : items) {
        if (item.hero_id == hero.id) sources.wear(item.model_id, item.attach_attr, item.lvl);
    }
    return sources;
}

}  // namespace

HeroSources heroSourcesOf(Role& role, const OwnedHero& hero) {
    // The shared bonuses are gathered anew on each call, so a loop over many heroes does better to
    // gather them once, as `formationPotential` does.
    return sourcesOf(role, bonusesOf(role), hero);
}

int heroPotential(Role& role, const OwnedHero& hero) {
    // The beauty's power comes from the record's `beauty` and not from the sources of other
    // heroes; it is 0 while the role has none.
    if (hero.id == BEAUTY_HERO_ID) {
        const std::optional<BeautyRecord>& beauty = role.state<RoleRecord>().beauty;
        return beauty ? static_cast<int>(
                            std::lround(getPotentialByAttr(getBeautySumAttr(*beauty, hero.level), hero.level)))
                      : 0;
    }
    return static_cast<int>(std::lround(sumHeroPotential(heroSourcesOf(role, hero))));
}

/// As the hero screen sums it up: from the levels, the inner force, what is worn, and every bonus that the role's
/// state gives, through the formulas that the hero screen uses.
int formationPotential(Role& role) {
    const RoleBonuses bonuses = bonusesOf(role);
    double potential = 0;
    for (const OwnedHero& hero : role.state<Roster>().heroes) {
        if (!hero.recruited || !hero.isInFormation() || hero.id == BEAUTY_HERO_ID) continue;
        potential += sumHeroPotential(sourcesOf(role, bonuses, hero));
    }
    // Only the total is rounded, and downwards, so it can differ from the sum of `heroPotential`:
    // two heroes of 10.6 make 21 here but 11 each there.
    return static_cast<int>(std::floor(potential));
}

void reportPotential(Session& session) {
    RoleRecord& record = session.state<RoleRecord>();
    const int potential = formationPotential(session.role());
    if (potential == record.potential) return;
    // Recorded along with the sending, so that the next call compares against the number told
    // here.
    record.potential = potential;
    session.send(Packet_S2C_Scene_BroadcastPlayerInfo{{.charac_id = record.roleid, .potential = potential}});
}

Cooldowns::Cooldowns(Role& role) {
    constexpr int WING_TRAINING_LEFT = 1500;
    // A VIP level that practises without a cooldown never has one running.
    const bool practisesFreely =
        vipPrivilegeAt(role.state<RoleRecord>().vip_level, VipPrivilege::WingWithoutCooldown) > 0;
    // The VIP level is the one in the record, so the record must be furnished before this is
    // built.
    if (role.isVeteran() && !practisesFreely) byId[CD_ESTATE_WING] = Countdown::startingNow(WING_TRAINING_LEFT);
}

}  // namespace ink::sandbox
