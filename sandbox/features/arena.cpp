// The arena: a ladder of scripted rivals whose fights play as reports, with the cooldown, bought challenges, the daily
// ranking reward and the prestige shop.
#include "game/formulas/arena.h"

#include <algorithm>
#include <map>

#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_prestExchange.h"
#include "game/tables/xml_vip.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Mail.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// The key of the arena's countdown in Cooldowns, sent as cd_id too, so the reply names the same
// countdown that the challenge checks and restarts.
constexpr int ARENA_COOLDOWN = 5;
constexpr int CHALLENGE_COOLDOWN_SECONDS = 600;
// A lost challenge pays as well, so any fight that takes place raises the prestige.
constexpr int WIN_PRESTIGE = 60, LOSS_PRESTIGE = 20;
constexpr int DAILY_EXCHANGES = 5;
constexpr int DEFENCE_DELAY_SECONDS = 30;
/// The ranking reward that each day brings.
constexpr int DAILY_PRESTIGE = 600;

using Entrant = ArenaEntrant;

/// The veteran stands at 120 with five rivals above and one below; a new role at 900.
struct Arena {
    // ladder is a second name for held.places, not a copy, so a move made through held shows in it
    // at once. The initialisers run in the order of declaration, so held has to stay declared
    // before ladder.
    explicit Arena(Role& role) : held(role.state<ArenaLadder>()), ladder(held.places) {
        if (role.isVeteran()) {
            // The champion's own fight against the second, which the role only watches.
            const Entrant& champion = ladder.begin()->second;
            // The map is sorted by ranking, so its first two entries are the best two. A veteran's
            // ladder must hold at least two for this to be valid.
            const Entrant& second = std::next(ladder.begin())->second;
            topFights.push_back(
                {.report_id = recordFight(role, {.rival = Rival{second.name, second.heroId, second.level},
                                                 .attacker = Rival{champion.name, champion.heroId, champion.level}}),
                 .attack_id = champion.id,
                 .attack_name = champion.name,
                 .target_id = second.id,
                 .target_name = second.name});
        }
        // The stock is kept by item, not by shop row: if two goods shared an item_id, the second
        // try_emplace would change nothing and both would draw on the same five exchanges.
        for (const PrestigeGood& good : g_prestExchange) exchangesLeft.try_emplace(good.item_id, DAILY_EXCHANGES);
    }

    int rankingOf(std::int64_t roleId) const { return held.rankingOf(roleId); }

    // Lists the whole ladder from the best ranking down. ui_pos is the row's index: size() is read
    // before the new row goes in, so the first row gets 0, the next 1.
    std::vector<ArenaPKObject> cards() const {
        std::vector<ArenaPKObject> shown;
        shown.reserve(ladder.size());
        for (const auto& [ranking, entrant] : ladder) {
            shown.push_back({.target_id = entrant.id,
                             .hero_id = entrant.heroId,
                             .level = entrant.level,
                             .ranking = ranking,
                             .ui_pos = static_cast<std::int8_t>(shown.size()),
                             .target_name = entrant.name});
        }
        return shown;
    }

    /// The role's ladder, which the leaderboards read too.
    ArenaLadder& held;
    std::map<int, Entrant>& ladder;
    // winCount is the current streak and killCount the total of won challenges: after three wins
    // and a loss they are 0 and 3. used and bought belong to the day and are cleared by
    // startArenaDay, while the other two carry on.
    int winCount = 0, killCount = 0, used = 0, bought = 0;
    // Both the player's challenges and the defences are appended here, oldest first.
    std::vector<ArenaPKReport> fights;
    std::vector<ArenaFirstReport> topFights;
    std::map<int, int> exchangesLeft;
    /// The defences that the player's challenges have brought on.
    int defences = 0;
};

// Copies the ranking from the ladder into areaLvl before replying, so the record agrees with the
// ladder whenever the arena is opened. The prestige sent is the day's reward, not the role's
// balance, and pk_count tells the challenges used, not those left.
void openArena(Session& session, const Packet_C2S_LoginArena&) {
    Arena& arena = session.state<Arena>();
    RoleRecord& record = session.state<RoleRecord>();
    record.areaLvl = arena.rankingOf(record.roleid);
    session.send(Packet_S2C_LoginArenaResult{{.ranking = record.areaLvl,
                                              .tail_ranking = arena.ladder.rbegin()->first,
                                              .win_count = arena.winCount,
                                              .day_reward_state = record.day_reward_state,
                                              .prestige = record.day_reward_prestige,
                                              .max_pk_count = static_cast<std::int8_t>(FREE_CHALLENGES + arena.bought),
                                              .pk_count = static_cast<std::int8_t>(arena.used),
                                              .kill_count = static_cast<std::int8_t>(arena.killCount),
                                              .report_list = arena.fights,
                                              .receiver_list = arena.cards(),
                                              .first_report_list = arena.topFights}});
}

/// Someone ranked below tries the player: he loses the first time, and wins the second, taking the player's place
/// and leaving him his own.
void defendLater(Session& session, bool holds) {
    // Only the outcome is fixed now. The ladder and the record are read when the delay ends,
    // because the player may have moved in the meantime.
    session.after(DEFENCE_DELAY_SECONDS, [holds](Session& later) {
        Arena& arena = later.state<Arena>();
        RoleRecord& record = later.state<RoleRecord>();
        const int ranking = arena.ladder.rbegin()->first;
        // Taken by value, since moveTo below changes the ladder while the name and id are still
        // needed for the report and the notices.
        const Entrant attacker = arena.ladder.rbegin()->second;
        const int own = arena.rankingOf(record.roleid);
        // The player is last himself, so nobody stands below to attack. The attempt is still
        // spent, as challenge has already counted it.
        if (attacker.id == record.roleid) return;
        // The two results take opposite sides: the notice's result is the attacker's, the won
        // given to recordFight is the player's. When the player holds, they are 1 and true.
        Packet_S2C_ArenaPKResultNtf notice{
            .pk_position = ranking,
            .result = holds ? std::int8_t{1} : ATTACKER_WON,
            .report_id = recordFight(
                later.role(),
                {.won = holds, .rival = Rival{attacker.name, attacker.heroId, attacker.level}, .defending = true}),
            .target_id = attacker.id,
            .target_name = attacker.name};
        // The cards are sent only when places have changed. own was read before the move, so the
        // report below still shows where the player stood when attacked.
        if (!holds) {
            arena.held.moveTo(record.roleid, ranking);
            record.areaLvl = ranking;
            notice.receiver_list = arena.cards();
        }
        arena.fights.push_back({.report_id = notice.report_id,
                                .target_id = attacker.id,
                                .attack_ranking = ranking,
                                .target_ranking = own,
                                .result = notice.result,
                                .target_name = attacker.name});
        later.send(notice);
        deliverArenaDefence(later, attacker.name, notice.report_id);
    });
}

// Refusals are settled before anything changes. A fight then goes through in order: outcome, move
// on the ladder, report, counters, prestige, cooldown, reply, and last the side task and a
// possible defence.
void challenge(Session& session, const Packet_C2S_ArenaPK& request) {
    Arena& arena = session.state<Arena>();
    RoleRecord& record = session.state<RoleRecord>();
    const int own = arena.rankingOf(record.roleid);
    // A reference, so the assignment after the fight restarts the stored countdown itself.
    Countdown& cooldown = session.state<Cooldowns>().byId[ARENA_COOLDOWN];
    const auto target = arena.ladder.find(request.pk_ranking);
    Packet_S2C_ArenaPKResult reply{
        .cd_id = ARENA_COOLDOWN, .cd_time = cooldown.left(), .pk_position = request.pk_ranking};
    if (cooldown.isRunning()) reply.op_result = ArenaPKResult::CoolingDown;
    // Checked after the cooldown and overrides it: a challenge that fails on both counts is
    // answered with CannotChallenge.
    if (target == arena.ladder.end() || request.pk_ranking == own || arena.used >= FREE_CHALLENGES + arena.bought)
        reply.op_result = ArenaPKResult::CannotChallenge;
    if (reply.op_result != ArenaPKResult::Fought) return session.send(reply);

    // A copy, because moveTo may change what the iterator's entry holds, and the report still
    // needs the beaten rival.
    const Entrant rival = target->second;
    // The player beats everyone but the one at the top of the ladder.
    const bool won = target != arena.ladder.begin();
    reply.result = won ? ATTACKER_WON : 1;
    reply.report_id = recordFight(session.role(), {.won = won, .rival = Rival{rival.name, rival.heroId, rival.level}});
    reply.prestige = won ? WIN_PRESTIGE : LOSS_PRESTIGE;
    reply.target_id = rival.id;
    reply.target_name = rival.name;
    // Only a win over a better ranking moves the player. From 120, beating 115 takes him to 115,
    // while beating someone at 121 leaves him at 120.
    if (won && request.pk_ranking < own) {
        arena.held.moveTo(record.roleid, request.pk_ranking);
        record.areaLvl = request.pk_ranking;
    }
    // own is still the ranking from before the move, so the report reads 120 against 115 even
    // though the ladder has already changed.
    arena.fights.push_back({.report_id = reply.report_id,
                            .target_id = rival.id,
                            .prestige = reply.prestige,
                            .attack_ranking = own,
                            .target_ranking = request.pk_ranking,
                            .is_attack = 1,
                            .result = reply.result,
                            .target_name = rival.name});
    arena.winCount = won ? arena.winCount + 1 : 0;
    arena.killCount += won ? 1 : 0;
    ++arena.used;
    grantReward(session, {.prestige = reply.prestige});
    cooldown = Countdown::startingNow(CHALLENGE_COOLDOWN_SECONDS);
    // The reply was filled with the time left before the fight, so it needs the new countdown's
    // full length.
    reply.cd_time = CHALLENGE_COOLDOWN_SECONDS;
    reply.receiver_list = arena.cards();
    session.send(reply);
    countSideTask(session, SideTaskType::Arena);
    constexpr int DEFENCES = 2;
    // The old count is compared before it is raised: the first challenge passes true and the
    // player holds, the second passes false and he loses his place, and later ones bring no
    // defence. The count is not reset with the day.
    if (arena.defences < DEFENCES) defendLater(session, arena.defences++ == 0);
}

void buyChallenge(Session& session, const Packet_C2S_BuyChallengeCount&) {
    Arena& arena = session.state<Arena>();
    RoleRecord& record = session.state<RoleRecord>();
    const bool allowed = arena.bought < vipPrivilegeAt(record.vip_level, VipPrivilege::ArenaBuys);
    // The price is that of the next purchase: with two bought, the third is priced.
    const int cost = calcArenaBuyCost(arena.bought + 1, g_goldconfig.at(ARENA_BUY_PRICE));
    // The limit is tested first, so a role at its VIP limit never reaches payGold.
    if (!allowed || !record.payGold(cost))
        return session.send(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Failed, record.golds});
    ++arena.bought;
    session.send(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, record.golds});
}

void claimReward(Session& session, const Packet_C2S_ReceiveRankingReward&) {
    RoleRecord& record = session.state<RoleRecord>();
    if (record.day_reward_state == 0)
        return session.send(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Failed});
    const int prestige = record.day_reward_prestige;
    grantReward(session, {.prestige = prestige});
    // Closes the claim until startArenaDay opens the next one; a second request fails on the check
    // above.
    record.day_reward_state = 0;
    session.send(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Claimed, prestige});
}

void tellExchangesLeft(Session& session, const Packet_C2S_Query_EPNumber&) {
    Packet_S2C_Query_EPNumber reply;
    for (const auto& [model, left] : session.state<Arena>().exchangesLeft) reply.left.push_back({model, left});
    session.send(reply);
}

// Every condition is checked before prestige or stock is touched, and a refusal returns the
// unchanged balance and stock.
void exchange(Session& session, const Packet_C2S_ExchangePrestige& request) {
    RoleRecord& record = session.state<RoleRecord>();
    Arena& arena = session.state<Arena>();
    const PrestigeGood* good = findPrestigeGood(request.model_id);
    const auto left = arena.exchangesLeft.find(request.model_id);
    // Worked out in double because the count comes from the request and the product could overflow
    // an int. The cast back is made only once the price is known to be within the role's prestige.
    const double price = good ? static_cast<double>(good->cost) * request.count : 0;
    Packet_S2C_ExchangePrestige reply{.result = PrestigeExchangeResult::Failed,
                                      .prestige = record.prestige,
                                      .model_id = request.model_id,
                                      .number = left == arena.exchangesLeft.end() ? 0 : left->second};
    // need is a threshold and is not spent; cost is. With need 1000 and cost 50, a role holding
    // 1200 buys three for 150 and keeps 1050, while one holding 900 is refused though it could
    // pay.
    const bool allowed = good && left != arena.exchangesLeft.end() && request.count >= 1 &&
                         request.count <= left->second && record.prestige >= good->need && record.prestige >= price;
    if (!allowed) return session.send(reply);
    record.prestige -= static_cast<int>(price);
    left->second -= request.count;
    giveItem(session, request.model_id, request.count);
    reply = {PrestigeExchangeResult::Exchanged, record.prestige, request.model_id, left->second};
    session.send(reply);
}

const Feature arena([](Sandbox& sandbox) {
    sandbox.on(openArena);
    sandbox.on(challenge);
    sandbox.on(buyChallenge);
    sandbox.on(claimReward);
    sandbox.on(tellExchangesLeft);
    sandbox.on(exchange);
});

}  // namespace

// Works on the role without a session and sends nothing itself; the returned ArenaDay carries the
// figures for the caller.
ArenaDay startArenaDay(Role& role) {
    RoleRecord& record = role.state<RoleRecord>();
    // The day's challenges, those bought and the shop's exchanges start anew.
    Arena& arena = role.state<Arena>();
    arena.used = arena.bought = 0;
    // The stock is set back to the full number, so unused exchanges don't add up.
    for (auto& [model, left] : arena.exchangesLeft) left = DAILY_EXCHANGES;
    ArenaDay day;
    // A reward not claimed is credited now, before the new one overwrites it. With 500 prestige
    // and 600 unclaimed, the role gets 1100 and grantedTotal is 1100; after a claim, grantedTotal
    // keeps its default.
    if (record.day_reward_state != 0) {
        record.prestige += record.day_reward_prestige;
        day.grantedTotal = record.prestige;
    }
    // Any state but 0 lets claimReward pay out, so this opens the new day's claim.
    record.day_reward_state = 1;
    record.day_reward_prestige = day.reward = DAILY_PRESTIGE;
    return day;
}

}  // namespace ink::sandbox
