// The report service, and the line-ups of the fights that it serves.
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_npc.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/FightScript.h"
#include "sandbox/Fights.h"
#include "sandbox/GodWeapons.h"
#include "sandbox/Language.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TableWords.h"

namespace ink::sandbox {
namespace {

/// The places of a side in the order of their filling: the middle of the front first.
constexpr int PLACES[POSITIONS_PER_SIDE] = {2, 4, 6, 8, 1, 3, 5, 7, 9};
constexpr std::uint8_t BEST_GRADE = 0xAA, GOOD_GRADE = 0x88, POOR_GRADE = 0x22;
/// Lower ids are left to the sample links of chat and mail; each stands for a duel.
constexpr ReportID FIRST_RECORDED = 7'000'000'001;
// From this level on a rival brings the pet and the god weapon of equip; for the role himself
// isVeteran decides instead.
constexpr int VETERAN_LEVEL = 40;

// The written reports by id, shared by the whole sandbox. Entries are only added: recordReport
// takes the next id from their count, so removing one would make it reuse an id.
struct Archive {
    std::map<ReportID, std::string> bodies;
};

// Builds a fighter at full life. The NPC table is asked first, and an NPC brings its own level and
// life, so the level passed in counts only for heroes and for ids in neither table. The latter get
// 100 life a level: 3000 at level 30.
PKHero fighter(int id, int level) {
    int life = 100 * level;
    if (const NpcConfig* npc = g_npcList.find(id)) {
        level = npc->level;
        life = npc->life;
    } else if (const HeroConfig* hero = g_heroes.find(id)) {
        life = hero->lifeAt(level);
    }
    // Nobody enters a fight with no life, even at level 0.
    life = std::max(life, 1);
    return {.hero_id = id, .hero_lvl = level, .life = life, .max_life = life, .init_anger = 50};
}

/// A seasoned player brings a pet and a god weapon.
void equip(SingleReport& report, int position) {
    const bool attacks = sideOfPosition(position) == BattleSide::Attacker;
    report.pk_pet[attacks ? ATTACKER_PET_SLOT : DEFENDER_PET_SLOT] = {.pet_suit = attacks ? 0 : 1,
                                                                      .pet_id = COMBAT_PET_ID,
                                                                      .pet_level = 25,
                                                                      .skill_level = 24,
                                                                      .action_val = 60,
                                                                      .speed = 180};
    // A report of an earlier version gets the pet only.
    if (report.head.ver < REPORT_WITH_GOD_WEAPON) return;
    // The row must be there already, so callers fill main_hero for this position before they call
    // equip.
    report.main_hero.at(position).weapon_id = attacks ? 1 : 2;
    report.main_hero.at(position).weapon_exp = 400;
}

// Without a hero id the length of the name in bytes picks the role type, so a name gets the same
// figure each time. If there were four types, a name of nine bytes would get the second.
int roleTypeOf(const Rival& rival) {
    return rival.heroId != 0 ? rival.heroId
                             : FIRST_ROLE_HERO_ID + static_cast<int>(rival.name.size() % ROLE_TYPE_COUNT);
}

std::int16_t innerLevelOf(const Rival& rival, int level) {
    // By default a third of the level, rounded down: 13 at level 40.
    return static_cast<std::int16_t>(rival.innerForceLevel.value_or(level / 3));
}

void placeRival(SingleReport& report, int position, const Rival& rival, int usualLevel) {
    // A rival without a level of his own fights at the role's.
    const int level = rival.level > 0 ? rival.level : usualLevel;
    report.pk_hero[position] = fighter(roleTypeOf(rival), level);
    report.main_hero[position] = {
        .if_lvl = innerLevelOf(rival, level), .name = rival.name, .innerForceRound = rival.innerForceRound};
    if (level >= VETERAN_LEVEL) equip(report, position);
}

/// On the attacking side, or past it on the defending one.
void placeFormation(SingleReport& report, Role& role, int side = 0) {
    const RoleRecord& record = role.state<RoleRecord>();
    // The front middle, unless the loop below finds the role's own hero in the formation and takes
    // his place instead. With nine places a side, place 2 becomes 11 on the defending side.
    int leadPosition = side + PLACES[0];
    for (const OwnedHero& hero : role.state<Roster>().heroes) {
        if (!hero.isInFormation() || hero.id == BEAUTY_HERO_ID) continue;
        // Formation places count from 0 and report positions from 1: pos 4 is position 5 when
        // attacking and 14 when defending.
        report.pk_hero[side + hero.pos + 1] = fighter(hero.id, hero.level);
        if (hero.id == record.hero_id) leadPosition = side + hero.pos + 1;
    }
    // Replaces what the loop put there for the role's own hero, so that the level comes from the
    // role's record and not from the roster.
    report.pk_hero[leadPosition] = fighter(record.hero_id, record.level);
    report.main_hero[leadPosition] = {
        .if_lvl = record.inner_force_lvl, .name = record.rolename, .innerForceRound = record.inner_force_round};
    if (role.isVeteran()) {
        report.pk_hero[leadPosition].item_hp_restore = record.level;
        equip(report, leadPosition);
        // His pet fights in the suit that it wears on the map.
        const bool attacks = sideOfPosition(leadPosition) == BattleSide::Attacker;
        // Has to follow equip, which writes the whole pet entry and would overwrite the suit.
        report.pk_pet.at(attacks ? ATTACKER_PET_SLOT : DEFENDER_PET_SLOT).pet_suit = record.pet_suit_id;
    }
    // The role fights with the weapon that follows it, at the level that the weapon window shows.
    if (report.head.ver < REPORT_WITH_GOD_WEAPON) return;
    // Overrides the weapon that equip gave a veteran; with no weapon following the role, both
    // fields become 0.
    const auto weapon = followingGodWeapon(role);
    report.main_hero[leadPosition].weapon_id = weapon ? weapon->weapon_id : 0;
    report.main_hero[leadPosition].weapon_exp = weapon ? weapon->weapon_exp : 0;
}

void placeOpponents(SingleReport& report, const Fight& fight, int level) {
    const std::vector<int> robbers{200001, 200002, 200005};
    int placed = 0;
    if (fight.rival) placeRival(report, POSITIONS_PER_SIDE + PLACES[placed++], *fight.rival, level);
    // The robbers stand in only when the fight names neither opponents nor a rival; a rival
    // without opponents fights alone.
    for (const int id : fight.opponents.empty() && !fight.rival ? robbers : fight.opponents) {
        // Opponents beyond the side's places are left out: with a rival and nine opponents, the
        // ninth does not appear.
        if (placed < POSITIONS_PER_SIDE) report.pk_hero[POSITIONS_PER_SIDE + PLACES[placed++]] = fighter(id, level);
    }
}

// The grades go in the order attacker, target, so the winner's grade changes place with the
// result.
PKResult outcome(bool won, std::uint8_t winnersGrade) {
    if (won) return {BattleResult::BATTLE_RESULT_ATTACKER_WIN, winnersGrade, POOR_GRADE};
    return {BattleResult::BATTLE_RESULT_TARGET_WIN, POOR_GRADE, winnersGrade};
}

/// Named as the tables of the role's edition name the NPC.
PKMemberInfo npcMember(int id, Edition edition) {
    const NpcConfig* npc = g_npcList.find(id);
    return {.lvl = npc ? npc->level : 1, .hero_id = id, .name = npc ? tableWord(edition, g_npcList, npc->name) : ""};
}

WebReply serveReport(Sandbox& sandbox, const WebRequest& request) {
    // A missing or malformed id becomes 0, which no stored report has, and ends as not found.
    const ReportID id = parseInteger(request.param("report_id")).value_or(0);
    if (id > 0 && id < FIRST_RECORDED) {
        const Rival traveller{.name = inLanguageOf(sandbox.player().edition, "旅客", "Lữ Khách")};
        const Fight duel{.opponents = {100005, 100006, 100007}, .rival = traveller};
        // Scripted anew for each request and never archived, so it shows the player's formation as
        // it is now.
        return writeReport(scriptFight(sandbox.player(), duel));
    }
    const auto& bodies = sandbox.state<Archive>().bodies;
    const auto found = bodies.find(id);
    return found == bodies.end() ? WebReply("", WebReply::NOT_FOUND) : WebReply(found->second);
}

const Feature battle([](Sandbox& sandbox) {
    // The internal test build asks at a path of its own; every other build at the first.
    for (const char* path : {"/battle_report.php", "/battle_report/query"}) {
        sandbox.web.route(path, [&sandbox](const WebRequest& request) { return serveReport(sandbox, request); });
    }
});

}  // namespace

// Places both sides, grants the experience and scripts the steps last, once every fighter stands.
// The result is only returned; recordReport is what stores it.
SingleReport scriptFight(Role& role, const Fight& fight) {
    const int level = role.state<RoleRecord>().level;
    const ReportType type = fight.rival ? ReportType::PK_TYPE_PVP : ReportType::PK_TYPE_PVN;
    // fight.won is told from the role's side, while the report wants the attacker's: a defence
    // that the role loses is a win for the attacker.
    const bool attackerWins = fight.defending ? !fight.won : fight.won;
    SingleReport report{.head = {fight.version, type, fight.background},
                        .result = outcome(attackerWins, fight.rounds <= 2 ? BEST_GRADE : GOOD_GRADE),
                        .reward = {.money = fight.money, .item = fight.items}};
    if (fight.defending && fight.rival) {
        placeRival(report, PLACES[0], *fight.rival, level);
        placeFormation(report, role, POSITIONS_PER_SIDE);
        for (const auto& [position, hero] : report.pk_hero) {
            // Here the role's heroes stand past the attackers' places, and only they earn the
            // experience.
            if (position > POSITIONS_PER_SIDE) report.reward.hero.push_back({hero.hero_id, fight.exp});
        }
        scriptSteps(report, fight.rounds);
        return report;
    }
    if (fight.attacker) {
        placeRival(report, PLACES[0], *fight.attacker, level);
    } else {
        placeFormation(report, role);
    }
    // Must come before placeOpponents, while the report holds the attacking side alone; afterwards
    // the opponents would earn experience too.
    for (const auto& [position, hero] : report.pk_hero) report.reward.hero.push_back({hero.hero_id, fight.exp});
    placeOpponents(report, fight, level);
    scriptSteps(report, fight.rounds);
    return report;
}

ReportID recordReport(Sandbox& sandbox, const BattleReport& report) {
    auto& bodies = sandbox.state<Archive>().bodies;
    // Taken before the insertion, so the first report gets FIRST_RECORDED itself and the third the
    // id two above it.
    const ReportID id = FIRST_RECORDED + std::ssize(bodies);
    bodies[id] = writeReport(report);
    return id;
}

ReportID recordFight(Role& role, const Fight& fight) {
    return recordReport(role.sandbox, scriptFight(role, fight));
}

// The two teams meet one member at a time: the loser steps out, the winner stays for the next,
// until one team is used up. Each duel is archived as a report of its own, and the team report,
// archived last, lists their ids and returns its own.
ReportID recordTeamFight(Role& role, const TeamFightPlan& plan) {
    const RoleRecord& record = role.state<RoleRecord>();
    TeamReport team{.result = outcome(plan.won, GOOD_GRADE)};
    team.head.bg_id = plan.background;
    // A member's row shows the level and the inner force with which the member fights.
    const auto memberOf = [&record](const Rival& rival) {
        const int level = rival.level > 0 ? rival.level : record.level;
        return PKMemberInfo{level, roleTypeOf(rival), innerLevelOf(rival, level), rival.name};
    };
    if (plan.leader) {
        team.atkPKMemberInfo.push_back(memberOf(*plan.leader));
    } else {
        team.atkPKMemberInfo.push_back(
            {record.level, record.hero_id, record.inner_force_lvl, record.rolename, record.inner_force_round});
    }
    for (const Rival& mate : plan.mates) team.atkPKMemberInfo.push_back(memberOf(mate));
    const std::vector<int> guards{200401, 200402, 200403};
    for (const int id : plan.defenders.empty() ? guards : plan.defenders)
        team.defPKMemberInfo.push_back(npcMember(id, role.edition));

    std::size_t attacker = 0, defender = 0;
    while (attacker < team.atkPKMemberInfo.size() && defender < team.defPKMemberInfo.size()) {
        // The second fight goes the other way, if the winners have someone to spare.
        const std::size_t played = team.reportList.size();
        // Only one duel goes against the plan, and only when the winning team has a second member,
        // so the planned side still wins. With two attackers due to win against three guards, the
        // duels go won, lost, won, won.
        const bool upset = played == 1 && (plan.won ? team.atkPKMemberInfo : team.defPKMemberInfo).size() > 1;
        // The versions step down from REPORT_WITH_FEELING through four values, and the fifth duel
        // starts over.
        Fight fight{.won = plan.won != upset,
                    .opponents = {team.defPKMemberInfo[defender].hero_id},
                    .background = plan.background,
                    .rounds = 1,
                    .version = static_cast<ReportVersion>(REPORT_WITH_FEELING - played % 4)};
        // Index 0 is the leader's row, so mates are found one lower. When the role leads, the
        // attacker stays unset and scriptFight places his formation.
        if (attacker > 0) {
            fight.attacker = plan.mates[attacker - 1];
        } else if (plan.leader) {
            fight.attacker = plan.leader;
        }
        SingleReport report = scriptFight(role, fight);
        // scriptFight marks a fight without a rival as PVN, so the team type has to be set before
        // the report is written.
        report.head.type = ReportType::PK_TYPE_TEAM_INSTANCE;
        team.reportList.push_back(recordReport(role.sandbox, report));
        ++(fight.won ? defender : attacker);
    }
    return recordReport(role.sandbox, team);
}

}  // namespace ink::sandbox
