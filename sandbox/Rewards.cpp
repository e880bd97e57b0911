/*
 * Books rewards into a role's record, roster and gang, and tells the client the outcome.
 * grantReward is the core: it adds currencies and stamina, hands over items and levels heroes
 * through grantExp, while gang contribution is left to grantAndReport. RoleRecord mirrors the lead
 * hero's level and experience, so both experience paths refresh it after changing him. Notices
 * read the record as it stands, so booking has to come first.
 */
#include "sandbox/Rewards.h"

#include <algorithm>

#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_heroes.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// Carries the surplus over as many levels as it pays for: with needs of 100 and then 150, 260
// experience gives two levels and leaves 10. The subtraction runs before the loop's step raises
// the level, so each level is charged its own need. A need of 0 means no further level, and
// leftover experience is dropped.
void addExp(OwnedHero& hero, int exp) {
    hero.exp += exp;
    int need = expToNextLevel(hero.level);
    for (; need != 0 && need <= hero.exp; need = expToNextLevel(++hero.level)) hero.exp -= need;
    if (need == 0) hero.exp = 0;
}

}  // namespace

std::vector<HeroExpGain> grantExp(Role& role, int exp) {
    if (exp <= 0) return {};
    RoleRecord& record = role.state<RoleRecord>();
    Roster& roster = role.state<Roster>();

    std::vector<HeroExpGain> gains;
    for (OwnedHero& hero : roster.heroes) {
        // BEAUTY_HERO_ID gains nothing here even when it stands in the formation.
        if (!hero.recruited || !hero.isInFormation() || hero.id == BEAUTY_HERO_ID) continue;
        addExp(hero, exp);
        gains.push_back({hero.id, exp});
        if (hero.id != record.hero_id) continue;
        record.level = hero.level;
        record.exp_cur = hero.exp;
        record.exp_upgrade = expToNextLevel(hero.level);
    }
    // A second pass, because the lead may come late in the roster and his final level is the cap,
    // also for heroes outside the formation. A capped hero stops one point short, at 99 of 100;
    // where exp_upgrade is 0, max gives 0 instead of -1.
    for (OwnedHero& hero : roster.heroes) {
        if (hero.level <= record.level) continue;
        hero.level = record.level;
        hero.exp = std::max(record.exp_upgrade, 1) - 1;
    }
    return gains;
}

void grantLeadExp(Role& role, int exp) {
    if (exp <= 0) return;
    RoleRecord& record = role.state<RoleRecord>();
    Roster& roster = role.state<Roster>();
    const auto lead = std::ranges::find(roster.heroes, record.hero_id, &OwnedHero::id);
    if (lead == roster.heroes.end()) return;
    addExp(*lead, exp);
    record.level = lead->level;
    record.exp_cur = lead->exp;
    record.exp_upgrade = expToNextLevel(lead->level);
}

std::vector<HeroExpGain> grantReward(Session& session, const ResourceReward& reward) {
    RoleRecord& record = session.state<RoleRecord>();
    record.money += reward.money;
    record.golds += reward.gold;
    record.prestige += reward.prestige;
    record.antecedents += reward.antecedent;
    record.xiuwei += reward.xiuwei;
    // Without the guard, a reward with no stamina would cut a current value that stands above the
    // maximum.
    if (reward.stamina > 0) record.stamina_cur = std::min(record.stamina_cur + reward.stamina, record.stamina_max);
    for (const ItemReward& item : reward.item) giveItem(session, item.id, item.count);
    std::vector<HeroExpGain> gains = grantExp(session.role(), reward.exp);
    reportPotential(session);
    return gains;
}

void grantAndReport(Session& session, const ResourceReward& reward) {
    grantReward(session, reward);
    // The contribution is booked before the notice goes out, and comes back as 0 for a role with
    // no gang, so the notice names just what was added.
    reportTotals(session, {.exp = reward.exp, .gangContris = contributeToGang(session, reward.gangcontris)});
}

void reportTotals(Session& session, int exp) {
    reportTotals(session, ReportedGains{.exp = exp});
}

void reportTotals(Session& session, const ReportedGains& gains) {
    const RoleRecord& record = session.state<RoleRecord>();
    // The currencies are absolute totals, with gold rounded down: 12.7 is told as 12 while the
    // record keeps the fraction.
    Packet_S2C_GetReward totals{.money = record.money,
                                .gold = floorToInt(record.golds),
                                .antecedents = record.antecedents,
                                .prestige = record.prestige,
                                .xiuwei = record.xiuwei};
    if (gains.exp > 0) totals.exp = gains.exp;
    if (gains.gangContris > 0) totals.gangContris = gains.gangContris;
    for (const CrystalGain& crystal : gains.crystals) {
        if (crystal.count > 0) totals.crystalList.push_back(crystal);
    }
    session.send(totals);
}

int contributeToGang(Session& session, int contribution) {
    const int gangId = session.state<RoleRecord>().iGangId;
    SandboxGang* gang = gangId == 0 || contribution <= 0 ? nullptr : session.sandbox.state<GangWorld>().find(gangId);
    if (!gang) return 0;
    gang->contris += contribution;
    return contribution;
}

void reportTotalsAfterFight(Session& session, int exp) {
    const RoleRecord& record = session.state<RoleRecord>();
    session.send(Packet_S2C_RoleStatusNtf{record.money, floorToInt(record.golds)});
    // Money and gold are left unset here, having gone in the status notice.
    Packet_S2C_GetReward totals{
        .antecedents = record.antecedents, .prestige = record.prestige, .xiuwei = record.xiuwei};
    if (exp > 0) totals.exp = exp;
    session.send(totals);
}

ReportID recordWinnings(Session& session, Fight fight, const ResourceReward& reward) {
    // Amounts that the caller filled in are wiped first, so a lost fight is recorded with none.
    fight.money = fight.exp = 0;
    fight.items.clear();
    if (!fight.won) return recordFight(session.role(), fight);
    fight.money = floorToInt(reward.money);
    fight.exp = reward.exp;
    for (const ItemReward& item : reward.item) {
        fight.items.push_back(
            {item.id, static_cast<std::uint8_t>(item.quality), static_cast<std::int16_t>(item.count)});
    }
    // The report shows the formation as it went in.
    const ReportID report = recordFight(session.role(), fight);
    grantReward(session, reward);
    return report;
}

}  // namespace ink::sandbox
