/*
 * Keeps a role's climb up a ladder of scripted opponents and answers the client's requests to see,
 * worship and fight them and to claim boxes. The handlers share one HallOfFameLadder, found
 * through the session; worship, fight and claimBox change it, and the others only read it or do
 * without it. Elites are not stored: scriptedElite builds one on demand, and eliteAt adds the
 * worship count kept in the ladder. A won fight raises the score and moves the place, and claimBox
 * later measures that score against the next box. Handlers that use the current elite must first
 * ask isAtEnd, because a finished ladder points past the last difficulty.
 */
#include "game/formulas/hallOfFame.h"

#include <algorithm>
#include <array>

#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/protocol/protocol_s2c_util.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// The hall of fame: three difficulties of 32 elites each, drawn from a scripted championship. A win moves the player
// one place on and earns score; the boxes open at the table's scores. The veteran stands part-way up the first
// difficulty with one box claimed and one free worship left; a role below the hall's level is turned away.

constexpr int HALL_LEVEL = 40;
// Sizes the worship table and marks the end of the ladder: a level of 4 means that all three are
// done.
constexpr int LEVELS = 3;
// A full difficulty of 32 wins is worth 128 points.
constexpr int SCORE_PER_WIN = 4;
constexpr int REPORTS_PER_ELITE = 3;

/// The hall's refusals, by the numbers whose words the client shows. The week's elites are always chosen here, so the
/// one that says they are not yet (3) is never given.
enum Refusal : std::int8_t {
    Closed = 1,
    NotEnoughGold = 2,
    // Serves for any request that does not fit the ladder, including a box that is not the next
    // one to claim.
    NoSuchElite = 4,
    WorshipsSpent = 5,
    ScoreTooLow = 6,
    LadderDone = 7,
};

/// The elite at a place: the championship's 32 placings, stronger on each difficulty.
EliteInfo scriptedElite(Edition edition, int level, int place) {
    const ScriptedPlayer& elite = hallOfFameElite(level, place);
    // Rank runs against place: place 1 has rank 32 and place 32 has rank 1. The worship count
    // stays 0 here, for eliteAt to fill in.
    return {.server = elite.server.in(edition),
            .name = elite.name.in(edition),
            .innerforce_round = static_cast<std::int16_t>(elite.innerForceRound),
            .innerforce_level = elite.innerForce,
            .hero_id = elite.heroId,
            .potential = elite.power,
            .fashion_id = 0,
            .worship_times = 0,
            .rank = static_cast<std::int8_t>(ELITES_PER_DIFFICULTY + 1 - place),
            .level = static_cast<std::int8_t>(level)};
}

// Level and place count from 1, while the worship table counts from 0, so each access subtracts 1
// from both.
struct HallOfFameLadder {
    explicit HallOfFameLadder(Role& role) {
        if (!role.isVeteran()) return;
        place = 5;
        score = 20;
        claimed = 1;
        freeWorships = 1;
        // Uses the place set above, so it must follow that line: place 5 is entry 4 of the first
        // difficulty.
        worships[0][place - 1] = 2;
    }

    // The claimed count is also the id of the next box, as boxes are numbered from 0 and claimed
    // in order.
    int level = 1, place = 1, score = 0, claimed = 0;
    // Nothing here refills these; once they are spent, each worship costs gold.
    int freeWorships = 3;
    std::array<std::array<std::int8_t, ELITES_PER_DIFFICULTY>, LEVELS> worships{};
};

// True once the last elite of the third difficulty is beaten, which sets the level to 4 and the
// place to 1.
bool isAtEnd(const HallOfFameLadder& ladder) {
    return ladder.level > LEVELS;
}

EliteInfo eliteAt(Session& session, int level, int place) {
    EliteInfo elite = scriptedElite(session.edition, level, place);
    // The checked access throws for a level or place outside the table, so callers test isAtEnd
    // and the range of the place first.
    elite.worship_times = session.state<HallOfFameLadder>().worships.at(level - 1).at(place - 1);
    return elite;
}

bool mayEnter(Session& session) {
    return session.state<RoleRecord>().level >= HALL_LEVEL;
}

void enter(Session& session, const Packet_C2S_PkElite_Enter&) {
    session.send(Packet_s2c_PkElite_Enter{mayEnter(session) ? HallOfFameResult::Ok : HallOfFameResult{Closed}});
}

void tellLadder(Session& session, const Packet_C2S_PkElite_QueryInfo&) {
    if (!mayEnter(session)) return session.send(EliteLadderInfo{.result = HallOfFameResult{Closed}});
    const HallOfFameLadder& ladder = session.state<HallOfFameLadder>();
    // A finished ladder stands at level 4, which is shown as level 3, with no elites in the list.
    EliteLadderInfo reply{.result = HallOfFameResult::Ok,
                          .level = static_cast<std::int8_t>(std::min(ladder.level, LEVELS)),
                          .index = static_cast<std::int8_t>(ladder.place),
                          .free_worship_times = static_cast<std::int8_t>(ladder.freeWorships),
                          .score = ladder.score,
                          .cur_reward = static_cast<std::int8_t>(ladder.claimed)};
    // Sends the elite to fight now and the one after it. Place 5 gives 5 and 6; place 32 gives
    // itself and the first elite of the next difficulty; place 32 of the third difficulty gives
    // itself alone.
    if (!isAtEnd(ladder)) {
        reply.elites.push_back(eliteAt(session, ladder.level, ladder.place));
        if (ladder.place < ELITES_PER_DIFFICULTY)
            reply.elites.push_back(eliteAt(session, ladder.level, ladder.place + 1));
        if (ladder.place == ELITES_PER_DIFFICULTY && ladder.level < LEVELS) {
            reply.elites.push_back(eliteAt(session, ladder.level + 1, 1));
        }
    }
    session.send(reply);
}

void tellElite(Session& session, const Packet_C2S_PkElite_QueryElite& request) {
    const HallOfFameLadder& ladder = session.state<HallOfFameLadder>();
    // Any place on the current difficulty may be viewed, not just the one being fought. The range
    // test keeps the index inside the worship table.
    if (isAtEnd(ladder) || request.index < 1 || request.index > ELITES_PER_DIFFICULTY) {
        return session.send(Packet_s2c_PkElite_QueryElite{.result = HallOfFameResult{NoSuchElite}});
    }
    session.send(Packet_s2c_PkElite_QueryElite{HallOfFameResult::Ok, request.index,
                                               eliteAt(session, ladder.level, request.index)});
}

void worship(Session& session, const Packet_C2S_PkElite_Worship& request) {
    HallOfFameLadder& ladder = session.state<HallOfFameLadder>();
    // Only the elite the role now faces can be worshipped, so a win closes the chance to worship
    // the one beaten.
    if (isAtEnd(ladder) || request.index != ladder.place) {
        return session.send(Packet_s2c_PkElite_Worship{.result = HallOfFameResult{NoSuchElite}});
    }
    // A reference into the ladder's table, so the increment at the end is what stores the worship.
    std::int8_t& count = ladder.worships.at(ladder.level - 1).at(ladder.place - 1);
    // The limit holds for each elite and is tested before a free worship or gold is spent.
    if (count >= g_pkelite->worshipMax) {
        return session.send(Packet_s2c_PkElite_Worship{.result = HallOfFameResult{WorshipsSpent}});
    }
    // Free worships go first. They leave the gold unchanged, so only the paid branch sends new
    // totals.
    if (ladder.freeWorships > 0) {
        ladder.freeWorships -= 1;
    } else {
        RoleRecord& record = session.state<RoleRecord>();
        // The price depends on the difficulty. A failed payment returns before the count is
        // raised.
        if (!record.payGold(eliteWorshipPrice(ladder.level))) {
            return session.send(Packet_s2c_PkElite_Worship{.result = HallOfFameResult{NotEnoughGold}});
        }
        session.send(Packet_S2C_RoleStatusNtf{record.money, floorToInt(record.golds)});
    }
    count += 1;
    session.send(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, request.index, count});
}

void fight(Session& session, const Packet_C2S_PkElite_Fight& request) {
    HallOfFameLadder& ladder = session.state<HallOfFameLadder>();
    // A full score ends the fights as well, even if elites remain on the ladder.
    if (isAtEnd(ladder) || hasFullFameScore(ladder.score)) {
        return session.send(Packet_s2c_PkElite_Fight{.result = HallOfFameResult{LadderDone}});
    }
    // The request must name the exact elite that is next. A repeat of a fight already won is
    // refused, because the ladder has moved on by then.
    if (request.level != ladder.level || request.index != ladder.place) {
        return session.send(Packet_s2c_PkElite_Fight{.result = HallOfFameResult{NoSuchElite}});
    }
    // Taken before the ladder moves, so the record names the elite who was fought.
    const EliteInfo elite = eliteAt(session, ladder.level, ladder.place);
    // The veteran beats the first difficulty; the second and third are beyond it.
    const bool won = session.role().isVeteran() && ladder.level == 1;
    // A win pays what the elite's card promises, which the fight's result tells; the totals that follow book it.
    ResourceReward prize;
    // An elite without a row in the reward table leaves the prize empty.
    if (const FameReward* promised = eliteReward(ladder.level, ladder.place)) {
        prize.money = promised->money;
        for (const ItemReward& item : promised->items) prize.item.push_back(item);
    }
    const ReportID report = recordWinnings(
        session, {.won = won, .rival = Rival{.name = elite.name, .heroId = elite.hero_id}, .background = 1230006},
        prize);
    if (won) reportTotalsAfterFight(session);
    // A loss skips this step, so score and place stay and the same elite can be fought again.
    if (won) {
        ladder.score += SCORE_PER_WIN;
        ladder.place += 1;
        // Winning at place 32 of difficulty 1 leads to place 1 of difficulty 2. After difficulty 3
        // the level becomes 4, which isAtEnd reads as finished.
        if (ladder.place > ELITES_PER_DIFFICULTY) {
            ladder.place = 1;
            ladder.level += 1;
        }
    }
    // The level and index come from the request, as the ladder may already point at the next
    // elite. The score is the new one.
    session.send(Packet_s2c_PkElite_Fight{HallOfFameResult::Ok, request.level, request.index, ladder.score,
                                          static_cast<std::int8_t>(won ? 1 : 0), report});
}

void claimBox(Session& session, const Packet_C2S_PkElite_GetReward& request) {
    HallOfFameLadder& ladder = session.state<HallOfFameLadder>();
    const FameScoreReward* box = nextFameScoreReward(ladder.claimed);
    // Boxes are claimed strictly in order: with one claimed, only box 1 is accepted. A second
    // request for the same box fails, since the count has passed its id.
    if (!box || request.box_id != ladder.claimed) {
        return session.send(Packet_s2c_PkElite_GetReward{.result = HallOfFameResult{NoSuchElite}});
    }
    // The score is compared but not spent, so it goes on counting towards the later boxes.
    if (ladder.score < box->score) {
        return session.send(Packet_s2c_PkElite_GetReward{.result = HallOfFameResult{ScoreTooLow}});
    }
    ladder.claimed += 1;
    grantReward(session, {.money = box->money});
    const RoleRecord& record = session.state<RoleRecord>();
    std::vector<ItemGift> gifts;
    for (const ItemReward& item : box->items) gifts.push_back({item.id, item.count, item.quality});
    giveItems(session, gifts);
    // Sent after the reward is granted, so the totals include the box's money.
    session.send(Packet_S2C_RoleStatusNtf{record.money, floorToInt(record.golds)});
    session.send(Packet_s2c_PkElite_GetReward{HallOfFameResult::Ok, request.box_id});
}

/// Other players who fought the elite: a few scripted ones, the first of them the winner.
void tellReports(Session& session, const Packet_C2S_PkElite_QueryReport& request) {
    // The role's ladder plays no part here, so the request's own level and place are checked. Any
    // elite of any difficulty may be asked about.
    if (request.level < 1 || request.level > LEVELS || request.index < 1 || request.index > ELITES_PER_DIFFICULTY) {
        return session.send(Packet_s2c_PkElite_QueryReport{.result = HallOfFameResult{NoSuchElite}});
    }
    const EliteInfo elite = scriptedElite(session.edition, request.level, request.index);
    Packet_s2c_PkElite_QueryReport reply{HallOfFameResult::Ok, request.level, request.index};
    const std::vector<const ScriptedPlayer*> travellers = scriptedIn(WorldPart::Traveller);
    // The starting traveller shifts with the elite's place and wraps round the list. With five
    // travellers, place 4 would take entries 4, 0 and 1, so neighbouring elites show different
    // fighters.
    for (int fighter = 0; fighter < REPORTS_PER_ELITE; ++fighter) {
        const ScriptedPlayer& player =
            *travellers.at(static_cast<std::size_t>(fighter + request.index) % travellers.size());
        const Rival attacker{.name = player.name.in(session.edition), .heroId = player.heroId, .level = player.level};
        // Both sides are given here: the traveller attacks and the elite is the rival, so the role
        // does not fight in it. The report's id goes into the reply.
        const ReportID report =
            recordFight(session.role(), {.won = fighter == 0,
                                         .rival = Rival{.name = elite.name, .heroId = elite.hero_id},
                                         .attacker = attacker,
                                         .background = 1230006});
        reply.reports.push_back({attacker.name, static_cast<std::int16_t>(attacker.level), report});
    }
    session.send(reply);
}

/// The elites of the week: the championship's 32 from the last placing to the champion, in chunks like the server's.
void tellWeeklyElites(Session& session, const Packet_C2S_PkElite_QueryElites&) {
    if (!mayEnter(session)) return session.send(Packet_s2c_PkElite_QueryElites{.result = HallOfFameResult{Closed}});
    Packet_s2c_PkElite_QueryElites reply{.result = HallOfFameResult::Ok, .count = ELITES_PER_DIFFICULTY};
    for (int place = 1; place <= ELITES_PER_DIFFICULTY; ++place) {
        // Taken from the first difficulty for each role, whichever one its ladder has reached, and
        // without the role's worship counts.
        reply.elites.push_back(scriptedElite(session.edition, 1, place));
    }
    session.send(reply);
}

// Connects each handler to the sandbox; one left out would not be reached, as they are private to
// this file.
const Feature hallOfFame([](Sandbox& sandbox) {
    sandbox.on(enter);
    sandbox.on(tellLadder);
    sandbox.on(tellElite);
    sandbox.on(worship);
    sandbox.on(fight);
    sandbox.on(claimBox);
    sandbox.on(tellReports);
    sandbox.on(tellWeeklyElites);
});

}  // namespace
}  // namespace ink::sandbox
