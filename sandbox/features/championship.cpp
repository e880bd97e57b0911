// The championship: two matches with 32 scripted entrants each, the role's application, uploads and their cooldown,
// and its elimination fights.
#include "sandbox/Championship.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/champion.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/tables/xml_champion.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// The championship's refusals, which the client shows by their numbers.
enum class Refusal : std::int8_t {
    // Handlers cast these values to ChampionResult or ChampionAnswer when they send them, so the
    // numbers, gaps included, are part of the protocol.
    NotEnoughGold = 2,
    AlreadyApplied = 3,
    CannotUpload = 4,
    NoCooldown = 5,
    ApplicationClosed = 6,
    NotEnoughScore = 8,
    NotEnoughSupremeScore = 9,
    SoldOut = 10,
    BelowApplyLevel = 51
};
/// The good of which the veteran has one left to buy.
constexpr int LAST_ONE_LEFT = 400241;

constexpr int APPLY_LEVEL = 60;
// A row of g_goldconfig, not a sum of gold; the row's value goes into the price formula.
constexpr int CLEAR_PRICE = 350;
// From place 40 the way to the final leads through the pairings 20, 10, 5, 2 and 1.
constexpr int VETERAN_PLACE = 40;
constexpr int VETERAN_UPLOAD_COOLDOWN = 1800;
constexpr int MATCHES = 2;
// The bracket is numbered as a binary tree: 1 is the final, the pairings go up to 31, and the
// entrants hold 32 to 63. The two sides of pairing n are 2n and 2n + 1, so halving a number gives
// the pairing it feeds.
constexpr int FIRST_PLACE = 32, LAST_PLACE = 63;
constexpr int UPLOAD_COOLDOWN = 3600;
// Seconds from one round to the next.
constexpr std::uint32_t NEXT_FIGHT = 300;

/// The round of a node: 1 for the first pairings (16 to 31), 5 for the final.
int roundOf(int node) {
    // Counts down one round per halving on the way to the final: node 20 goes 10, 5, 2, 1, four
    // steps, and so is round 1; node 5 takes two steps and is round 3.
    int round = 5;
    while (node > 1) {
        node /= 2;
        --round;
    }
    return round;
}

/// Whether a place feeds, in the end, the pairing at `node`.
bool isUnder(int place, int node) {
    while (place > node) place /= 2;
    // Place 40 climbs 20, 10, 5, so it is under node 5; for node 4 it climbs on to 2, which is not
    // 4.
    return place == node;
}

/// How many rounds a stage has fought.
int roundsFought(ChampionStage stage) {
    // Promotion counts one round already, so entering it settles the pairings 16 to 31. In the
    // stages not named here, nothing is decided.
    switch (stage) {
        case ChampionStage::Promotion: return 1;
        case ChampionStage::PromotionFights: return 2;
        case ChampionStage::Ended: return 5;
        default: return 0;
    }
}

}  // namespace

// Fills both brackets and then, for a veteran, puts the role into match 1 with scores, uploads and
// past fights. The role's id, name and hero are copied once, here.
Championship::Championship(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    roleId = record.roleid;
    roleName = record.rolename;
    roleHero = record.hero_id;
    // The entrants are the hall of fame's elites, who play on other servers: a match's bracket holds a difficulty's
    // 32, its first at the place that wins the final.
    for (int match = 1; match <= MATCHES; ++match) {
        std::vector<ChampionPlayer>& entrants = players[match];
        for (int place = FIRST_PLACE; place <= LAST_PLACE; ++place) {
            // Place 32 asks for elite 32 and place 63 for elite 1. In a match without the role the
            // lower place wins each pairing, so place 32 becomes champion there.
            const ScriptedPlayer& elite = hallOfFameElite(match, LAST_PLACE + 1 - place);
            // Pushed in order of place, so the entrant of place p sits at index p - 32. Code
            // throughout relies on this to find a player.
            entrants.push_back({.playerIndex = static_cast<std::uint8_t>(place),
                                .characID = elite.id,
                                .characName = elite.name.in(role.edition),
                                .potential = elite.power,
                                .serverName = elite.server.in(role.edition),
                                .heroID = elite.heroId});
        }
    }
    const std::vector<ScriptedPlayer>& others = scriptedPlayers();
    if (role.isVeteran()) {
        applied = 1;
        ownPlace = VETERAN_PLACE;
        // The role takes over an elite's entry, index 8 for place 40. The place number stays, and
        // the other fields are overwritten.
        ChampionPlayer& own = players[applied].at(VETERAN_PLACE - FIRST_PLACE);
        own.characID = roleId;
        own.characName = roleName;
        own.heroID = roleHero;
        own.potential = formationPotential(role);
        own.serverName = homeServerName(role);
        uploads = 3;
        uploadReady = Clock::now() + VETERAN_UPLOAD_COOLDOWN;
        championScore = 860;
        promotionScore = 120;
        // An entry here takes precedence over the count in the table, so buy finds exactly one
        // left.
        stock[LAST_ONE_LEFT] = 1;
        // The role wins the first and third fight and loses the second. A pkResult of 2 stands for
        // the attacker's win, 1 for his loss.
        for (int fight = 0; fight < 3; ++fight) {
            const ScriptedPlayer& rival = others.at(static_cast<std::size_t>(fight));
            const std::string rivalName = rival.name.in(role.edition);
            const bool won = fight != 1;
            eliminationFights.push_back(
                {.pkResult = static_cast<std::uint8_t>(won ? 2 : 1),
                 .atkName = roleName,
                 .tarName = rivalName,
                 .reportID = recordFight(role, {.won = won, .rival = Rival{rivalName, rival.heroId, rival.level}}),
                 .time = static_cast<std::uint32_t>(Clock::seconds())});
        }
        // Comes last, because setStage decides pairings and needs the role's match and place to be
        // set.
        setStage(ChampionStage::Promotion);
    } else {
        setStage(ChampionStage::Application);
    }
}

// Moves both matches to a stage together and rebuilds their results to fit it. Results are not
// carried over, so a stage can be set from any other.
void Championship::setStage(ChampionStage stage) {
    // A round that is still waiting in a timer compares this number and drops out when it has
    // changed, so it cannot fire into the new stage.
    ++plan;
    nextRound = 0;
    eliminationRounds = 0;
    for (int match = 1; match <= MATCHES; ++match) {
        stages[match] = stage;
        decide(match, roundsFought(stage));
    }
}

void Championship::decide(int match, int rounds) {
    // Maps a pairing to the side that won it, 2n or 2n + 1, and not to an entrant's place;
    // holderOf follows the sides down to the player.
    std::map<int, int>& decided = winners[match];
    // Results are rebuilt from nothing each time. The rules hold no chance, so deciding more
    // rounds repeats the earlier ones unchanged.
    decided.clear();
    const bool ownMatch = match == applied && ownPlace > 0;
    // The lower place wins, except that the role wins its first two pairings and loses the third.
    for (int node = LAST_PLACE / 2; node >= 1; --node) {
        // With two rounds asked for, nodes 31 to 8 get a winner and nodes 7 to 1 stay out of the
        // map. A missing node means undecided.
        if (roundOf(node) > rounds) continue;
        const int left = 2 * node, right = 2 * node + 1;
        int winner = left;
        // With the role at place 40, node 20 goes to its side 40 and node 10 to its side 20, both
        // in rounds below 3. Node 5 is round 3, so the other side, 11, wins there.
        if (ownMatch && (isUnder(ownPlace, left) || isUnder(ownPlace, right))) {
            const int ownSide = isUnder(ownPlace, left) ? left : right;
            const int otherSide = ownSide == left ? right : left;
            winner = roundOf(node) < 3 ? ownSide : otherSide;
        }
        decided[node] = winner;
    }
}

namespace {

// Declared ahead because the two round functions plan their successor with it, while it starts
// them from its timer.
void planRound(Session& session);

// Gathers the role's whole standing for the championship screen. Times still to wait are cut off
// at zero, since a negative value would turn into a huge unsigned one.
Packet_S2C_ChampionQueryChampionInfo infoOf(Session& session) {
    const Championship& championship = session.state<Championship>();
    Packet_S2C_ChampionQueryChampionInfo info{
        .serverID = "s1",
        .applyedMatchID = static_cast<std::uint8_t>(championship.applied),
        .uploadTimes = static_cast<std::uint16_t>(championship.uploads),
        .leftUploadTime = static_cast<std::uint32_t>(std::max(0.0, championship.uploadReady - Clock::now())),
        .championScore = championship.championScore,
        .promotionScore = championship.promotionScore,
        .serverTime = static_cast<std::uint32_t>(Clock::seconds()),
        .isDead = static_cast<std::uint8_t>(championship.out ? 1 : 0)};
    // Lists the goods that have a stock entry: those preset, and those the role has tried to buy.
    for (const auto& [item, left] : championship.stock) info.items.push_back({item, left});
    for (const auto& [match, stage] : championship.stages) {
        info.matchs.push_back({.matchID = static_cast<std::uint8_t>(match), .serverStatus = stage});
    }
    // Sent while a round is planned; rounding up keeps the countdown from reading 0 while part of
    // a second remains.
    if (championship.nextRound > 0)
        info.cdTime = static_cast<std::uint32_t>(std::ceil(std::max(0.0, championship.nextRound - Clock::now())));
    return info;
}

void tellInfo(Session& session, const Packet_c2s_ChampionQueryChampionInfo&) {
    // Must come first: it may set nextRound, which infoOf then turns into the countdown. It also
    // plans the rounds anew after a reconnection.
    planRound(session);
    session.send(infoOf(session));
}

void tellPlayers(Session& session, const Packet_c2s_ChampionPromotionPlayersInfo& request) {
    Championship& championship = session.state<Championship>();
    Packet_S2C_ChampionPlayersInfo reply;
    const ChampionStage stage = championship.stages[request.matchID];
    // The entrants are kept from the start but held back until the bracket stage; the comparison
    // depends on the order of ChampionStage's values.
    if (stage >= ChampionStage::Promotion) reply.players = championship.players[request.matchID];
    session.send(reply);
}

void tellNodes(Session& session, const Packet_c2s_ChampionPromotionNodesInfo& request) {
    Packet_S2C_ChampionNodesInfo reply;
    // The second number is the winning side's number in the tree, so the final may read 1 and 2,
    // not 1 and 32.
    for (const auto& [node, winner] : session.state<Championship>().winners[request.matchID]) {
        reply.nodes.push_back({static_cast<std::int8_t>(node), static_cast<std::int8_t>(winner)});
    }
    session.send(reply);
}

// Puts the role down for the match of its level. Refusals are tested in a fixed order: already
// applied, level too low, then application closed.
void apply(Session& session, const Packet_c2s_ChampionApply&) {
    Championship& championship = session.state<Championship>();
    const auto refuse = [&](Refusal refusal) {
        session.send(Packet_S2C_ChampionApply{static_cast<ChampionResult>(refusal)});
    };
    if (championship.applied > 0) return refuse(Refusal::AlreadyApplied);
    const int level = session.state<RoleRecord>().level;
    if (level < APPLY_LEVEL) return refuse(Refusal::BelowApplyLevel);
    // A match takes its entrants only while its application is open.
    const int match = level > 90 ? 2 : 1;
    if (championship.stages[match] != ChampionStage::Application) return refuse(Refusal::ApplicationClosed);
    // Applying gives no place in the bracket. A role whose ownPlace is still 0 drops out once the
    // elimination ends.
    championship.applied = match;
    session.send(Packet_S2C_ChampionApply{ChampionResult::Done});
}

// Counts an upload of the line-up and starts the cooldown. The same refusal covers a role that has
// not applied, one that is out and one still waiting.
void upload(Session& session, const Packet_c2s_ChampionUpdate&) {
    Championship& championship = session.state<Championship>();
    if (championship.applied == 0 || championship.out || championship.uploadReady > Clock::now()) {
        return session.send(Packet_S2C_ChampionUpdate{static_cast<ChampionAnswer>(Refusal::CannotUpload)});
    }
    // The count also feeds the price of clearing the cooldown.
    ++championship.uploads;
    championship.uploadReady = Clock::now() + UPLOAD_COOLDOWN;
    session.send(Packet_S2C_ChampionUpdate{ChampionAnswer::Done});
    // In the bracket, the new line-up is the role's new potential there.
    if (championship.ownPlace == 0 || championship.stages[championship.applied] < ChampionStage::Promotion) return;
    // Index 8 for place 40. It is a reference, so the new potential also shows in later answers
    // about the entrants.
    ChampionPlayer& own =
        championship.players[championship.applied].at(static_cast<std::size_t>(championship.ownPlace - FIRST_PLACE));
    own.potential = formationPotential(session.role());
    if (championship.watching) {
        session.send(
            Packet_S2C_ChampionPromotionPlayerUpdate{.matchID = static_cast<std::uint8_t>(championship.applied),
                                                     .playerIndex = own.playerIndex,
                                                     .potential = own.potential});
    }
}

void clearCooldown(Session& session, const Packet_c2s_ChampionClearCDTime&) {
    Championship& championship = session.state<Championship>();
    RoleRecord& record = session.state<RoleRecord>();
    // Rounded up, so that a last fraction of a second still counts as a cooldown and is priced as
    // one second.
    const int left = static_cast<int>(std::ceil(championship.uploadReady - Clock::now()));
    // A refusal carries the gold as well, so the client gets the balance whatever the outcome.
    const auto refuse = [&](Refusal refusal) {
        session.send(Packet_S2C_ChampionClearCDTime{static_cast<ChampionResult>(refusal),
                                                    static_cast<std::int32_t>(record.golds)});
    };
    if (left <= 0) return refuse(Refusal::NoCooldown);
    // The price depends on the uploads made, the seconds left and the table's row. The cooldown is
    // lifted only after the payment has gone through.
    if (!record.payGold(calcChampionClearCDTime(championship.uploads, left, g_goldconfig.at(CLEAR_PRICE)))) {
        return refuse(Refusal::NotEnoughGold);
    }
    // Zero lies in the past, which upload and infoOf read as no cooldown.
    championship.uploadReady = 0;
    session.send(Packet_S2C_ChampionClearCDTime{ChampionResult::Done, static_cast<std::int32_t>(record.golds)});
}

/// One of a good of the score shop, for the score of its price.
void buy(Session& session, const Packet_c2s_ChampionBuy& request) {
    Championship& championship = session.state<Championship>();
    const auto answer = [&](ChampionAnswer result) {
        session.send(Packet_S2C_ChampionBuy{result, championship.championScore, championship.promotionScore});
    };
    const auto& goods = g_championConfig->exchangeItems;
    // The search runs on to the last row, so if an item were listed twice the later row would
    // count.
    const ChampionGood* good = nullptr;
    for (int row = goods.FIRST; row <= goods.lastPosition(); ++row)
        if (goods.at(row).item_id == request.itemID) good = &goods.at(row);
    if (!good) return answer(static_cast<ChampionAnswer>(Refusal::SoldOut));
    const auto kept = championship.stock.find(good->item_id);
    // A reference into the stock, filled from the table's count the first time a good is asked
    // for. Lowering it below changes the stored stock itself.
    int& left = kept != championship.stock.end() ? kept->second : championship.stock[good->item_id] = good->count;
    if (left <= 0) return answer(static_cast<ChampionAnswer>(Refusal::SoldOut));
    // A good costs one kind of score: champion score if it has such a price, otherwise promotion
    // score. The same choice picks the refusal.
    const bool forChampionScore = good->champion_cost > 0;
    std::uint32_t& score = forChampionScore ? championship.championScore : championship.promotionScore;
    const auto price = static_cast<std::uint32_t>(forChampionScore ? good->champion_cost : good->promotion_cost);
    // Tested before the subtraction, because the scores are unsigned and would wrap around to a
    // huge number.
    if (score < price)
        return answer(
            static_cast<ChampionAnswer>(forChampionScore ? Refusal::NotEnoughScore : Refusal::NotEnoughSupremeScore));
    score -= price;
    --left;
    giveItem(session, good->item_id, 1, good->quality);
    answer(ChampionAnswer::Done);
    // A good with a nonzero ntf is announced to everyone connected; the others are bought quietly.
    if (good->ntf == 0) return;
    const RoleRecord& record = session.state<RoleRecord>();
    session.sandbox.push(Packet_S2C_ChampionRechargeBroadcast{.itemID = good->item_id,
                                                              .name = record.rolename,
                                                              .innerForceLevel = record.inner_force_lvl,
                                                              .quality = static_cast<std::int8_t>(good->quality)});
}

void tellEliminationFights(Session& session, const Packet_c2s_ChampionQueryEleminationReport&) {
    // In the order they were fought: the veteran's earlier fights first, then those that
    // fightEliminationRound adds.
    const auto& fights = session.state<Championship>().eliminationFights;
    if (fights.empty()) {
        // The server tells of no fights with one empty chunk that it does not mark as the last.
        ProtocolPacket none(S2C_CHAMPION_QUERY_ELEMINATION_REPORT);
        writeRecord(none, PacketSegmentHeader{.is_end = 0, .offset = 0, .data_len = 0});
        return session.send(none);
    }
    session.send(Packet_S2C_ChampionQueryEleminationReport{fights});
}

/// The player who holds a place of the bracket: a player's own, or the winner's of the pairing there.
int holderOf(const std::map<int, int>& winners, int place) {
    // Follows the winning sides downwards, for example 1, 2, 4, 8, 16, 32. A number from 32 up is
    // an entrant and is returned as it is.
    while (place < FIRST_PLACE) {
        const auto decided = winners.find(place);
        // An undecided pairing on the way gives 0, which is no place in the bracket; callers must
        // test for it before they use it as an index.
        if (decided == winners.end()) return 0;
        place = decided->second;
    }
    return place;
}

/// A pairing is the best of five: its winner takes three, the loser the second fight.
void tellPairingFights(Session& session, const Packet_c2s_ChampionQueryPromotionReport& request) {
    Championship& championship = session.state<Championship>();
    const std::map<int, int>& winners = championship.winners[request.matchID];
    const int node = request.nodeID;
    Packet_S2C_ChampionQueryPromotionReport reply{
        .atkIndex = static_cast<std::int8_t>(holderOf(winners, 2 * node)),
        .tarIndex = static_cast<std::int8_t>(holderOf(winners, 2 * node + 1))};
    const auto decided = winners.find(node);
    // Fights are shown once the pairing is decided and both of its players are known. Otherwise
    // the reply goes out without reports.
    if (decided != winners.end() && reply.atkIndex > 0 && reply.tarIndex > 0) {
        // The stored winner is a side of the tree, so it is resolved to a player before the
        // comparison with the left one.
        const bool leftWon = holderOf(winners, decided->second) == reply.atkIndex;
        const std::vector<ChampionPlayer>& entrants = championship.players[request.matchID];
        const auto entrant = [&](int place) -> const ChampionPlayer& {
            return entrants.at(static_cast<std::size_t>(place - FIRST_PLACE));
        };
        const ChampionPlayer &left = entrant(reply.atkIndex), &right = entrant(reply.tarIndex);
        // The replays show the pairing's own two players; the role's formation fights only where the role holds the
        // left place.
        const bool ownLeft = request.matchID == championship.applied && reply.atkIndex == championship.ownPlace;
        // Four fights are enough for three wins to one. They are recorded anew with each request,
        // so the same pairing gets new report ids.
        for (int fight = 1; fight <= 4; ++fight) {
            // If the left player won the pairing, this is true for fights 1, 3 and 4 and false for
            // 2; if he lost it, the reverse.
            const bool attackerWon = (fight == 2) != leftWon;
            Fight replay{.won = attackerWon, .rival = Rival{right.characName, right.heroID}};
            // Without an attacker of its own the replay falls to the role, so another left player
            // must be named.
            if (!ownLeft) replay.attacker = Rival{left.characName, left.heroID};
            reply.reports.push_back({.atkIndex = reply.atkIndex,
                                     .pk_result = static_cast<std::int8_t>(attackerWon ? 2 : 1),
                                     .time = static_cast<std::int32_t>(Clock::seconds()),
                                     .reportID = recordFight(session.role(), replay)});
        }
    }
    session.send(reply);
}

/// The announcements of the championship's table that the server makes as the tournament moves on.
enum Announcement : std::uint8_t { ELIMINATION_OVER = 4, FINAL_NEXT = 6, CHAMPION_KNOWN = 7 };
// Three rounds, numbered from 1; the third closes the elimination.
constexpr int ELIMINATION_ROUNDS = 3;
constexpr int FINAL_ROUND = 5;

// The stages in which rounds follow one another by timer; planRound does nothing in the others.
bool isFighting(ChampionStage stage) {
    return stage == ChampionStage::EliminationFights || stage == ChampionStage::PromotionFights;
}

/// Every player online reads of both matches on the system chat, whatever screen is open.
void announce(Session& session, Announcement announcement) {
    // One notice for each match, pushed through the sandbox and not to this session alone.
    for (int match = 1; match <= MATCHES; ++match)
        session.sandbox.push(Packet_S2C_ChampionNotice{static_cast<std::uint8_t>(match), announcement});
}

/// What the championship screen follows live; a client elsewhere is not told.
template <typename Notice>
void tellWatcher(Session& session, const Notice& notice) {
    // The flag is set when the client enters the championship screen and cleared when it leaves.
    if (session.state<Championship>().watching) session.send(notice);
}

void tellStage(Session& session, ChampionStage stage) {
    for (int match = 1; match <= MATCHES; ++match)
        tellWatcher(session, Packet_S2C_ChampionUpdateServerStatus{static_cast<std::uint8_t>(match), stage});
}

/// The countdown to the next round, of the role's own match: the one applied to, or else the one of its level.
void tellNextRound(Session& session, bool elimination, int round) {
    const Championship& championship = session.state<Championship>();
    // The same limit as in apply: level 90 still belongs to match 1, level 91 to match 2.
    const int match = championship.applied > 0 ? championship.applied : session.state<RoleRecord>().level > 90 ? 2 : 1;
    tellWatcher(session, Packet_S2C_ChampionPkRoundNtf{.matchID = static_cast<std::uint8_t>(match),
                                                       .matchType = static_cast<std::uint8_t>(elimination ? 1 : 2),
                                                       .roundTimes = static_cast<std::uint16_t>(round),
                                                       .fightTimes = 1});
}

/// The role fights one rival of the elimination a round, and loses the second; after the last round the 32 of the
/// bracket go on, and a role that is not among them is out.
void fightEliminationRound(Session& session) {
    Championship& championship = session.state<Championship>();
    // Raised before use, so the first round is 1; setStage puts the count back to 0.
    const int round = ++championship.eliminationRounds;
    // The tournament moves on even for a role that has not applied or is out; it just has no fight
    // in it.
    if (championship.applied > 0 && !championship.out) {
        // Rounds 1 to 3 meet players 3 to 5 of the roster, since the veteran's earlier fights used
        // 0 to 2. The roster must hold at least six, or at() throws.
        const ScriptedPlayer& rival = scriptedPlayers().at(static_cast<std::size_t>(2 + round));
        const std::string rivalName = rival.name.in(session.role().edition);
        const bool won = round != 2;
        const ChampionEleminationReport fight{
            .pkResult = static_cast<std::uint8_t>(won ? 2 : 1),
            .atkName = championship.roleName,
            .tarName = rivalName,
            .reportID = recordFight(session.role(), {.won = won, .rival = Rival{rivalName, rival.heroId, rival.level}}),
            .time = static_cast<std::uint32_t>(Clock::seconds())};
        championship.eliminationFights.push_back(fight);
        tellWatcher(session, Packet_S2C_ChampionEleminationPkEnd{.fight = fight});
    }
    // After rounds 1 and 2 the next one is planned and the function ends; what follows belongs to
    // round 3.
    if (round < ELIMINATION_ROUNDS) {
        tellNextRound(session, true, round);
        return planRound(session);
    }
    const bool dropped = championship.applied > 0 && championship.ownPlace == 0 && !championship.out;
    // This also decides the first round of the bracket, so its results can be asked for at once.
    championship.setStage(ChampionStage::Promotion);
    tellStage(session, ChampionStage::Promotion);
    if (dropped) {
        // Marks the role as out for good measure of later steps too: upload refuses it, and infoOf
        // reports it.
        championship.out = true;
        tellWatcher(session, Packet_S2C_ChampionEleminationDead{});
    }
    announce(session, ELIMINATION_OVER);
}

/// Whether the player at a place has won every pairing of his that is decided.
bool stillIn(const std::map<int, int>& winners, int place) {
    // Place 40 checks nodes 20, 10, 5, 2 and 1 in turn. After two rounds node 5 is missing, so the
    // role is still in; after the third, node 5 belongs to place 44, and it is not.
    for (int node = place / 2; node >= 1; node /= 2) {
        if (!winners.contains(node)) return true;
        if (holderOf(winners, node) != place) return false;
    }
    return true;
}

/// The champion of a match, with his inner force: the role's own where the role holds the place.
Packet_S2C_ChampionPromotionEndWinnerInfo championOf(Session& session, int match) {
    Championship& championship = session.state<Championship>();
    // The final must be decided before this is called; otherwise the place is 0 and the lookup
    // below throws.
    const int place = holderOf(championship.winners[match], 1);
    const ChampionPlayer& champion = championship.players[match].at(static_cast<std::size_t>(place - FIRST_PLACE));
    Packet_S2C_ChampionPromotionEndWinnerInfo winner{.matchID = static_cast<std::uint8_t>(match),
                                                     .serverName = champion.serverName,
                                                     .characID = champion.characID,
                                                     .characName = champion.characName};
    // The role is recognised by its id and takes its inner force from its own record. Others are
    // looked up among the scripted players, and if that finds none the inner force keeps its
    // default.
    if (champion.characID == championship.roleId) {
        const RoleRecord& record = session.state<RoleRecord>();
        winner.serverID = "s1";
        winner.innerforceLvl = static_cast<std::int16_t>(record.inner_force_lvl);
    } else if (const ScriptedPlayer* elite = findScripted(champion.characID)) {
        winner.innerforceLvl = elite->innerForce;
        winner.innerforceRound = static_cast<std::int8_t>(elite->innerForceRound);
    }
    return winner;
}

/// A round of the bracket is fought in both matches; the final crowns their champions.
void fightPromotionRound(Session& session) {
    Championship& championship = session.state<Championship>();
    int round = 0;
    for (int match = 1; match <= MATCHES; ++match) {
        std::map<int, int>& winners = championship.winners[match];
        // The map is sorted, so its first key lies in the latest round decided. With nodes 16 to
        // 31 decided the key 16 gives round 1, and round 2 comes next; with 8 to 31 it is round 3.
        round = winners.empty() ? 1 : roundOf(winners.begin()->first) + 1;
        const bool ownMatch = match == championship.applied && championship.ownPlace > 0;
        // Read before the new round is decided, so that the notice of dropping out goes out once,
        // in the round of the loss.
        const bool wasIn = ownMatch && stillIn(winners, championship.ownPlace);
        championship.decide(match, round);
        for (const auto& [node, winner] : winners) {
            // The map now holds the earlier rounds too; their pairings have been reported before.
            if (roundOf(node) != round) continue;
            tellWatcher(session,
                        Packet_S2C_ChampionPromotionPkEnd{.matchID = static_cast<std::uint8_t>(match),
                                                          .nodeID = static_cast<std::uint8_t>(node),
                                                          .winID = static_cast<std::uint8_t>(winner),
                                                          .time = static_cast<std::uint32_t>(Clock::seconds())});
        }
        if (wasIn && !stillIn(winners, championship.ownPlace)) {
            championship.out = true;
            tellWatcher(session, Packet_S2C_ChampionPromotionDead{});
        }
    }
    // Both matches advance in step, so the round of the last one in the loop stands for both.
    if (round < FINAL_ROUND) {
        tellNextRound(session, false, round);
        // After round 4 the final is the next to be fought.
        if (round == FINAL_ROUND - 1) announce(session, FINAL_NEXT);
        return planRound(session);
    }
    // Decides all five rounds, which gives the same results as the rounds just fought; championOf
    // can then read the final.
    championship.setStage(ChampionStage::Ended);
    tellStage(session, ChampionStage::Ended);
    for (int match = 1; match <= MATCHES; ++match) tellWatcher(session, championOf(session, match));
    announce(session, CHAMPION_KNOWN);
}

/// While the matches fight, the next round comes five minutes after the last; the first, five minutes after the role
/// first looks, or when one planned for a connection that has ended was due.
void planRound(Session& session) {
    Championship& championship = session.state<Championship>();
    // setStage gives both matches the same stage, so the first one speaks for both.
    const ChampionStage stage = championship.stages[1];
    if (!isFighting(stage)) return;
    const double now = Clock::now();
    // A round still ahead keeps its time: opening the screen again two minutes into the wait
    // leaves three minutes, not five.
    if (championship.nextRound <= now) championship.nextRound = now + NEXT_FIGHT;
    // Each call takes a new plan number and hands it to its timer, so of several timers for the
    // same round the newest alone acts. The stage is copied, and the state is fetched again when
    // the timer fires.
    session.after(championship.nextRound - now, [plan = ++championship.plan, stage](Session& later) {
        Championship& due = later.state<Championship>();
        if (due.plan != plan) return;
        // Cleared before the round is fought, so that planning the following one starts a full
        // wait of 300 seconds.
        due.nextRound = 0;
        stage == ChampionStage::EliminationFights ? fightEliminationRound(later) : fightPromotionRound(later);
    });
}

/// The server has held no championship while neither match has a stage: a journey that sets none sees it so.
void answerStart(Session& session, const Packet_c2s_ChampionIsStartServer&) {
    const auto& stages = session.state<Championship>().stages;
    // One match with a stage is enough; with no stages stored at all the answer is that it has not
    // started.
    const bool begun =
        std::ranges::any_of(stages, [](const auto& match) { return match.second != ChampionStage::None; });
    session.send(
        Packet_S2C_ChampionIsStartServer{begun ? ChampionshipStatus::Started : ChampionshipStatus::NotStarted});
}

const Feature championship([](Sandbox& sandbox) {
    sandbox.on(tellInfo);
    sandbox.on(tellPlayers);
    sandbox.on(tellNodes);
    sandbox.on(apply);
    sandbox.on(upload);
    sandbox.on(clearCooldown);
    sandbox.on(buy);
    sandbox.on(tellEliminationFights);
    sandbox.on(tellPairingFights);
    sandbox.on(answerStart);
    // Entering and leaving the screen switch the live notices of tellWatcher on and off; the
    // rounds themselves run on either way.
    sandbox.on(
        [](Session& session, const Packet_c2s_ChampionEnter&) { session.state<Championship>().watching = true; });
    sandbox.on(
        [](Session& session, const Packet_c2s_ChampionExist&) { session.state<Championship>().watching = false; });
});

}  // namespace
}  // namespace ink::sandbox
