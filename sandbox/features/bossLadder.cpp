/*
 * Runs a ladder of bosses: a role climbs from boss to boss within a daily number of attempts,
 * waits out a cooldown after a normal fight, and pays gold to beat an earlier boss again. Progress
 * lives in a BossLadder kept per role, the cooldown in the role's Cooldowns, and the first kills
 * in a FirstKills shared by the whole sandbox. A fight request passes the checks, then a recorded
 * report, the costs and rewards, the blessing and the reply, and last the notices to others.
 * startBossDay resets the daily counts and leaves the climb alone.
 */
#include <algorithm>
#include <map>
#include <set>

#include "game/formulas/boss.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/tables/xml_boss.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/Fights.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// The ladder's cooldown among the role's cooldowns, which gold clears through the shared request.
constexpr int BOSS_COOLDOWN = 13;
// A day starts with 5 attempts, and 3 bought ones can raise it to 8.
constexpr int FREE_FIGHTS = 5, MOST_BOUGHT = 3, REFIGHTS = 10;
constexpr int COOLDOWN_AFTER_WIN = 300, COOLDOWN_AFTER_LOSS = 20;
constexpr double ATTEMPT_PRICE = 50;
/// The blessing points that a win adds, and the points at which the next win gives the special reward.
constexpr int BLESSING_PER_WIN = 10, FULL_BLESSING = 100;

/// The role's ladder. The veteran has beaten four bosses, two of them again today, and waits out a cooldown.
struct BossLadder {
    explicit BossLadder(Role& role) {
        if (!role.isVeteran()) return;
        reached = 5;
        // With boss 5 reached and 1 and 2 killed today, normal fights remain open against 3, 4 and
        // 5, and refights against 1 to 4.
        killed = {1, 2};
        fights = 2;
        refights = 1;
        // Three stages of a blessing: boss 3's reward is held, so further wins there change
        // nothing; boss 6 is full, so its next win gives the reward; boss 9 is half way.
        blessings = {
            {3, {BlessingReward::Held, 100}}, {6, {BlessingReward::ToWin, 100}}, {9, {BlessingReward::ToWin, 50}}};
        role.state<Cooldowns>().byId[BOSS_COOLDOWN] = Countdown::startingNow(COOLDOWN_AFTER_WIN);
    }

    // The highest boss a normal fight may take on; those below it can be refought. Beating exactly
    // this one raises it by one.
    int reached = 1;
    std::set<int> killed;
    // Won normal fights, not started ones, are counted against the allowed number. The refights
    // set the price of the next refight.
    int fights = 0, allowed = FREE_FIGHTS, bought = 0, refights = 0;
    struct Blessing {
        BlessingReward has_got{};
        int point{};
    };
    std::map<int, Blessing> blessings;
};

/// The first kills of the world, by boss. The world's first player, of the roster, has taken the first three.
struct FirstKills {
    // Nothing is filled in here, because the reports and the name need a session; firstKills does
    // it on first use.
    explicit FirstKills(Sandbox&) {}
    std::map<int, Packet_S2C_FirstBloodInfo> byBoss;
    /// The scripted players among the killers, by boss, whose names the answer gives in the edition of who asks.
    std::map<int, const ScriptedPlayer*> scripted;
};

// Seeds the shared record when it is still empty, then returns the same one to later callers. The
// three reports are recorded for the role whose session comes first, and the stored name is in
// that session's edition, which is why tellFirstKill replaces it for other readers.
FirstKills& firstKills(Session& session) {
    FirstKills& kills = session.sandbox.state<FirstKills>();
    if (kills.byBoss.empty()) {
        const ScriptedPlayer& killer = scriptedPlayers().front();
        const std::string name = killer.name.in(session.edition);
        for (int boss = 1; boss <= 3; ++boss) {
            const ReportID report = recordFight(session.role(), {.opponents = {g_bossConfig->bossMsg.at(boss).main_id},
                                                                 .attacker = Rival{name, killer.heroId, killer.level}});
            kills.byBoss[boss] = {FirstBloodResult::Known, boss,   name,
                                  killer.innerForce,       report, killer.innerForceRound};
            kills.scripted[boss] = &killer;
        }
    }
    return kills;
}

int cooldownLeft(Session& session) {
    const auto& cooldowns = session.state<Cooldowns>().byId;
    // A role without an entry has no cooldown; looking it up with find adds none.
    const auto found = cooldowns.find(BOSS_COOLDOWN);
    return found == cooldowns.end() ? 0 : found->second.left();
}

// Joins the bosses in ascending order: {1, 2} becomes "1|2", and an empty set an empty string.
std::string serialOf(const std::set<int>& killed) {
    std::string serial;
    for (const int boss : killed) serial += (serial.empty() ? "" : "|") + std::to_string(boss);
    return serial;
}

void entered(Session&, const Packet_C2S_EnterBossNtf&) {}
void left(Session&, const Packet_C2S_ExitBossNtf&) {}

void tellLadder(Session& session, const Packet_C2S_BossInfoNtf&) {
    const BossLadder& ladder = session.state<BossLadder>();
    session.send(Packet_S2C_BossInfoResult{ladder.reached, ladder.fights, ladder.allowed, cooldownLeft(session),
                                           ladder.refights, REFIGHTS, serialOf(ladder.killed)});
}

/// A won fight fills the blessing of a boss with a special reward that the role does not hold yet; a win with the
/// blessing full gives the first special reward instead. The reward won, or null.
const ItemReward* blessWin(Session& session, const BossConfig& boss, int bossId, Packet_S2C_BossFightResult& reply) {
    if (boss.specialrewards.empty()) return nullptr;
    // The first win on a boss creates its entry with 0 points, so the tenth win fills it to 100
    // and the eleventh gives the reward. Refights count as well as normal wins.
    BossLadder::Blessing& blessing = session.state<BossLadder>().blessings[bossId];
    if (blessing.has_got == BlessingReward::Held) return nullptr;
    if (blessing.point < FULL_BLESSING) {
        // The cap keeps the points at 100 at most, whatever the step.
        blessing.point = std::min(blessing.point + BLESSING_PER_WIN, FULL_BLESSING);
        reply.point = blessing.point;
        return nullptr;
    }
    const ItemReward& special = boss.specialrewards.front();
    blessing.has_got = BlessingReward::Held;
    grantReward(session, {.item = {{.id = special.id, .quality = special.quality, .count = 1}}});
    reply.get_special = 1;
    reply.point = blessing.point;
    return &special;
}

void fight(Session& session, const Packet_C2S_BossInstance& request) {
    BossLadder& ladder = session.state<BossLadder>();
    const BossConfig* boss = g_bossConfig->bossMsg.find(request.boss_id);
    const bool normal = request.atk_type == BossAttack::BOSS_NO_REACTIVE_FIGHT;
    // A normal fight needs a boss within reach that is not killed today, an attempt left and no
    // cooldown. A refight needs a boss strictly below the reached one and ignores both attempts
    // and cooldown. The null test comes first because the boss is dereferenced further down.
    const bool allowed =
        boss && (normal ? request.boss_id <= ladder.reached && !ladder.killed.contains(request.boss_id) &&
                              ladder.fights < ladder.allowed && cooldownLeft(session) == 0
                        : request.boss_id < ladder.reached);
    if (!allowed) return session.send(Packet_S2C_BossFightResult{.result = BossResult::Failed});

    // The veteran's level beats the bosses up to the sixth.
    const bool won = request.boss_id <= 6;
    RoleRecord& record = session.state<RoleRecord>();
    // A refight pays nothing, and its report shows nothing.
    const int money = won && normal ? 1000 * request.boss_id : 0;
    Packet_S2C_BossFightResult reply{
        .result = BossResult::Done,
        .fight_result = won ? BossFightOutcome::Won : BossFightOutcome::Lost,
        .report_id = recordFight(session.role(), {.won = won, .opponents = {boss->main_id}, .money = money})};
    if (normal) {
        // A loss costs the short cooldown but no attempt; a refight neither checks nor starts one.
        reply.rest_time = won ? COOLDOWN_AFTER_WIN : COOLDOWN_AFTER_LOSS;
        session.state<Cooldowns>().byId[BOSS_COOLDOWN] = Countdown::startingNow(reply.rest_time);
    }
    if (won && normal) {
        // Beating boss 4 pays 4000, the same sum that its report shows.
        reply.money = money;
        grantReward(session, {.money = static_cast<double>(money)});
        ladder.fights += 1;
        ladder.killed.insert(request.boss_id);
        // Beating an earlier boss again on a new day does not move the ladder.
        if (request.boss_id == ladder.reached) ladder.reached += 1;
    }
    // The price is worked out from the count before this refight is added, as in reactivate, and
    // is taken on a win alone.
    if (won && !normal) {
        // What the role cannot pay in full, it pays with all it holds.
        if (!record.payGold(bossReactivePrice(ladder.refights))) (void)record.payGold(record.golds);
        ladder.refights += 1;
    }
    // Runs before the reply is sent, since it writes the blessing points and the special reward's
    // flag into it.
    const ItemReward* special = won ? blessWin(session, *boss, request.boss_id, reply) : nullptr;
    session.send(reply);
    if (won && normal) countSideTask(session, SideTaskType::BossLadder);
    if (special) {
        // Everyone connected hears who has won the boss's special reward.
        session.sandbox.push(Packet_S2C_NtfGetSpecialReward{.boss_id = request.boss_id,
                                                            .role_name = record.rolename,
                                                            .innerForceLevel = record.inner_force_lvl,
                                                            .innerForceRound = record.inner_force_round,
                                                            .item_id = special->id,
                                                            .quality = special->quality});
    }

    // Seeding comes before the test, so the first three bosses already have their killer and a win
    // there is no first kill.
    FirstKills& kills = firstKills(session);
    if (won && !kills.byBoss.contains(request.boss_id)) {
        Packet_S2C_FirstBloodInfo& first = kills.byBoss[request.boss_id];
        first = Packet_S2C_FirstBloodInfo{.result = FirstBloodResult::Known,
                                          .boss_id = request.boss_id,
                                          .role_name = record.rolename,
                                          .inner_lv = record.inner_force_lvl,
                                          .report_id = reply.report_id,
                                          .innerForceRound = record.inner_force_round};
        // The killer hears of it in a notice of its own; everyone else connected, inside a chat packet.
        const Packet_Update_ShowNewBoss notice{record.rolename, request.boss_id, record.inner_force_lvl,
                                               reply.report_id, record.inner_force_round};
        session.sandbox.forEachSession([&](Session& each) {
            if (&each == &session) return each.send(notice);
            each.send(wrapBroadcast(ChatChannel::CC_SYSTEM, notice));
        });
    }
}

void reactivate(Session& session, const Packet_C2S_BossReactive& request) {
    // Checks whether a refight could be paid for, but takes no gold and counts nothing; fight does
    // both once the refight is won.
    const BossLadder& ladder = session.state<BossLadder>();
    const bool allowed = request.boss_id >= 1 && request.boss_id < ladder.reached && ladder.refights < REFIGHTS &&
                         session.state<RoleRecord>().golds >= bossReactivePrice(ladder.refights);
    session.send(Packet_S2C_BossVipReactive{allowed ? BossResult::Done : BossResult::Failed});
}

void buyAttempt(Session& session, const Packet_C2S_BossAddTimes&) {
    BossLadder& ladder = session.state<BossLadder>();
    // The limit is tested before the payment, so a refused purchase costs nothing.
    if (ladder.bought >= MOST_BOUGHT) return session.send(Packet_S2C_BossAddAttackCost{BossBuyResult{3}});
    if (!session.state<RoleRecord>().payGold(ATTEMPT_PRICE)) {
        return session.send(Packet_S2C_BossAddAttackCost{BossBuyResult::NotEnoughGold});
    }
    ladder.bought += 1;
    ladder.allowed += 1;
    session.send(Packet_S2C_BossAddAttackCost{BossBuyResult::Bought, static_cast<std::int32_t>(ATTEMPT_PRICE)});
}

void tellFirstKill(Session& session, const Packet_C2S_FirstBloodInfo& request) {
    const FirstKills& kills = firstKills(session);
    const auto found = kills.byBoss.find(request.boss_id);
    // Nobody has beaten this boss yet: the answer carries its number and otherwise default values.
    if (found == kills.byBoss.end()) return session.send(Packet_S2C_FirstBloodInfo{.boss_id = request.boss_id});
    // Works on a copy, so that putting the name into the asker's edition leaves the shared record
    // as it was.
    Packet_S2C_FirstBloodInfo first = found->second;
    if (const auto scripted = kills.scripted.find(request.boss_id); scripted != kills.scripted.end()) {
        first.role_name = scripted->second->name.in(session.edition);
    }
    session.send(first);
}

void tellBlessing(Session& session, const Packet_C2S_QueryBossInfo& request) {
    // Read with find, so a mere question does not create a blessing entry.
    const auto& blessings = session.state<BossLadder>().blessings;
    const auto found = blessings.find(request.boss_id);
    session.send(found == blessings.end()
                     ? Packet_S2C_QueryBossPointInfo{.boss_id = request.boss_id}
                     : Packet_S2C_QueryBossPointInfo{request.boss_id, found->second.has_got, found->second.point});
}

const Feature bossLadder([](Sandbox& sandbox) {
    sandbox.on(entered);
    sandbox.on(left);
    sandbox.on(tellLadder);
    sandbox.on(fight);
    sandbox.on(reactivate);
    sandbox.on(buyAttempt);
    sandbox.on(tellFirstKill);
    sandbox.on(tellBlessing);
});

}  // namespace

// Outside the unnamed namespace, so that other code can call it. The reached boss, the blessings
// and a running cooldown carry over to the new day; bought attempts do not, and the result is the
// new allowance of 5.
int startBossDay(Role& role) {
    BossLadder& ladder = role.state<BossLadder>();
    ladder.killed.clear();
    ladder.fights = ladder.bought = ladder.refights = 0;
    ladder.allowed = FREE_FIGHTS;
    return ladder.allowed;
}

}  // namespace ink::sandbox
