#include "game/state/ChampionStore.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Notices.h"
#include "game/state/RequestQueue.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_champion.h"
#include "platform/net/Url.h"

namespace ink {
namespace {

constexpr int LAST_MATCH_LEVEL_OF_JUNIORS = 90;
/// No bracket is deeper than this: 32 players meet the final in five wins.
constexpr int MOST_ROUNDS = 5;

void changed(const ChampionEvent& event) {
    championChanged.emit(event);
}

const char* matchNameKey(int matchID) {
    return matchID == JUNIOR_MATCH ? "CHAMPIONSHIP_16" : "CHAMPIONSHIP_17";
}

void refuse(int result) {
    raiseTip(refusalKey("CHAMPIONSHIP_ERROR_", result));
}

/// The answers of the championship's own requests tell of themselves on the championship that asked only, while the
/// player waits for them: one that comes after he left it, or opened it anew, or gave up waiting, is booked without a
/// word.
bool isTold(bool waitedFor, const Asker& asker) {
    return waitedFor && asker.open<Owner>() != nullptr;
}

/// A new stage's tip, and the promotion's line on the system chat.
void announceStage(int matchID, ChampionStage stage) {
    if (stage == ChampionStage::None || !championState.watching) return;
    // A stage that this client has no news for is told by the screen's status line alone, not by a tip of "nil".
    const std::string* news = findText(fmt::format("champion.status.tip{}", static_cast<int>(stage)));
    if (!news) return;
    const std::string match = commonText(matchNameKey(matchID));
    // Chinese writes the match, the championship and the news together; Vietnamese heads the news with the
    // championship and its match.
    raiseTipText(writesWordsApart() ? joinWords({commonText("champion.label.title"), match, "：", *news})
                                    : joinWords({match, commonText("champion.label.title"), *news}));
    if (stage == ChampionStage::Promotion)
        postNotice(ChatChannel::CC_SYSTEM, joinMarkup({Markup(match), markupText("CHAMPIONSHIP_37")}));
}

}  // namespace

Markup championNoticeLine(int matchID, const std::string& notice) {
    return joinMarkup({markupText(matchNameKey(matchID)), Markup::trusted(notice)});
}

int matchOfLevel(int level) {
    return level > LAST_MATCH_LEVEL_OF_JUNIORS ? MASTER_MATCH : JUNIOR_MATCH;
}

const ChampionMatchStatus* ChampionInfo::match(int matchID) const {
    const auto entry = matchs.find(matchID);
    return entry == matchs.end() ? nullptr : &entry->second;
}

ChampionStage ChampionInfo::stageOf(int matchID) const {
    const ChampionMatchStatus* status = match(matchID);
    return status ? status->serverStatus : ChampionStage::None;
}

const ChampionNode* ChampionBracket::node(int nodeID) const {
    const auto entry = nodes.find(nodeID);
    return entry == nodes.end() ? nullptr : &entry->second;
}

const ChampionPlayer* ChampionBracket::holder(int place) const {
    // Down the winners' feeders only, so that a node that names itself or an ancestor ends the walk.
    for (int step = 0; step <= MOST_ROUNDS && place >= FINAL_NODE; ++step) {
        if (place >= FIRST_PLAYER_PLACE) {
            const auto player = players.find(place);
            return player == players.end() ? nullptr : &player->second;
        }
        const ChampionNode* decided = node(place);
        if (!decided || (decided->winID != 2 * place && decided->winID != 2 * place + 1)) return nullptr;
        place = decided->winID;
    }
    return nullptr;
}

ChampionBracket* ChampionState::bracket(int matchID) {
    const auto entry = brackets.find(matchID);
    return entry == brackets.end() ? nullptr : &entry->second;
}

const ChampionBracket* ChampionState::bracket(int matchID) const {
    const auto entry = brackets.find(matchID);
    return entry == brackets.end() ? nullptr : &entry->second;
}

int championStockLeft(int row) {
    const ChampionGood* good = g_championConfig->exchangeItems.find(row);
    if (!good) return 0;
    const auto entry = championStock.find(row);
    return entry == championStock.end() ? good->count : entry->second;
}

bool loadChampionship() {
    if (!championState.load.begin({})) return false;
    championState.watching = true;
    championState.info.reset();
    championState.brackets = {{JUNIOR_MATCH, {}}, {MASTER_MATCH, {}}};
    championState.playersAsks.clear();
    championState.nodesAsks.clear();
    send(Packet_c2s_ChampionQueryChampionInfo{});
    return true;
}

void watchChampionship(bool watching) {
    championState.watching = watching;
}

void askChampionBracket(int matchID) {
    championState.playersAsks.push_back({matchID});
    championState.nodesAsks.push_back({matchID});
    send(Packet_c2s_ChampionPromotionPlayersInfo{static_cast<std::int8_t>(matchID)});
    send(Packet_c2s_ChampionPromotionNodesInfo{static_cast<std::int8_t>(matchID)});
}

void chooseChampionMatch(int matchID) {
    if (!championState.info) return;
    championState.info->currentMatch = matchID;
    changed({.change = ChampionChange::MatchShown, .matchID = matchID});
    askChampionBracket(matchID);
}

bool askEliminationFights(Asker asker) {
    if (!championState.eliminationAsks.begin(asker)) return false;
    send(Packet_c2s_ChampionQueryEleminationReport{});
    return true;
}

bool askPairingFights(int nodeID, Asker asker) {
    if (!championState.info) return false;
    const int match = championState.info->currentMatch;
    const ChampionBracket* shown = championState.bracket(match);
    if (!shown || !shown->node(nodeID)) return false;
    if (!championState.pairingAsks.begin({.matchID = match, .nodeID = nodeID, .asker = asker})) return false;
    send(Packet_c2s_ChampionQueryPromotionReport{static_cast<std::int8_t>(match), static_cast<std::int8_t>(nodeID)});
    return true;
}

bool applyForChampionship(Asker asker) {
    if (!championState.apply.begin({asker})) return false;
    send(Packet_c2s_ChampionApply{});
    return true;
}

bool uploadChampionTeam(Asker asker) {
    if (!championState.upload.begin({asker})) return false;
    send(Packet_c2s_ChampionUpdate{});
    return true;
}

bool clearChampionUploadCooldown(Asker asker) {
    if (!championState.clear.begin({asker})) return false;
    send(Packet_c2s_ChampionClearCDTime{});
    return true;
}

bool buyChampionGood(int row, Asker asker) {
    const ChampionGood* good = g_championConfig->exchangeItems.find(row);
    if (!good || !championState.buy.begin({row, asker})) return false;
    send(Packet_c2s_ChampionBuy{good->item_id});
    return true;
}

std::optional<std::string> championReportAddress(ReportID report) {
    if (!g_platform.championHost || g_platform.championHost->empty()) return std::nullopt;
    // The server id comes from the server: it is encoded so that it cannot add to or change the query.
    const std::string server = championState.info ? urlEncode(championState.info->serverID) : std::string{};
    return fmt::format("http://{}{}{}&server_id={}", *g_platform.championHost, BATTLE_QUERY_PATH, report, server);
}

bool leftWonPairingFight(const Packet_S2C_ChampionQueryPromotionReport& fights, const ChampionPromotionReport& fight) {
    return fight.attackerWon() == (fight.atkIndex == fights.atkIndex);
}

PairingMarks pairingMarks(const Packet_S2C_ChampionQueryPromotionReport& fights) {
    constexpr int WINS_NEEDED = 3;
    PairingMarks marks;
    int leftWins = 0, rightWins = 0;
    for (const ChampionPromotionReport& fight : fights.reports) {
        ++(leftWonPairingFight(fights, fight) ? leftWins : rightWins);
        if (leftWins >= WINS_NEEDED) {
            marks.left = true;
        } else if (rightWins >= WINS_NEEDED) {
            marks.right = true;
        }
    }
    return marks;
}

ChampionGrade findSelfGrade(const ChampionState& state, std::int64_t roleId) {
    if (!state.info) return {};
    const ChampionBracket* bracket = state.bracket(state.info->applyedMatchID);
    if (!bracket) return {};
    const ChampionPlayer* self = nullptr;
    for (const auto& [place, player] : bracket->players) {
        if (player.characID == roleId) self = &player;
    }
    if (!self || self->playerIndex < FIRST_PLAYER_PLACE || self->playerIndex > LAST_PLAYER_PLACE) return {};

    // Up through the pairings that the player won; a win counts only at the node the player's place feeds.
    const int own = self->playerIndex;
    int place = own;
    for (int step = 0; step < MOST_ROUNDS && place > FINAL_NODE; ++step) {
        const ChampionNode* next = bracket->node(place / 2);
        if (!next || next->winID != place) break;
        place /= 2;
    }
    ChampionGrade grade{.found = true, .place = place};
    if (place == FINAL_NODE) {
        grade.grade = 1;
        return grade;
    }
    const ChampionNode* next = bracket->node(place / 2);
    grade.out = next && next->winID > 0;
    grade.grade = place == own ? 32 : place <= 3 ? 2 : place <= 7 ? 4 : place <= 15 ? 8 : 16;
    return grade;
}

void endChampionRun() {
    if (!championState.info) return;
    // Told even with no cooldown running: an open upload popup switches to its no-cooldown face either way.
    championState.info->upload = {};
    changed({.change = ChampionChange::RunOver});
}

void markChampionOut() {
    if (!championState.info) return;
    championState.info->isDead = true;
    endChampionRun();
}

void bookChampionInfo(const Packet_S2C_ChampionQueryChampionInfo& reply) {
    const bool asked = championState.load.take().has_value();
    // An answer that opens no screen leaves an open one on the match that it shows.
    const int shown = !asked && championState.info ? championState.info->currentMatch : matchOfLevel(g_leadHero.level);
    ChampionInfo info{.serverID = reply.serverID,
                      .applyedMatchID = reply.applyedMatchID,
                      .uploadTimes = reply.uploadTimes,
                      .upload = Countdown::startingNow(reply.leftUploadTime),
                      .championScore = reply.championScore,
                      .promotionScore = reply.promotionScore,
                      .serverTime = reply.serverTime,
                      .stage = Countdown::startingNow(reply.cdTime),
                      .isDead = reply.isDead == 1,
                      .matchs = {{JUNIOR_MATCH, {.matchID = JUNIOR_MATCH}}, {MASTER_MATCH, {.matchID = MASTER_MATCH}}},
                      .currentMatch = shown};
    for (const ChampionMatchStatus& match : reply.matchs) info.matchs[match.matchID] = match;
    championState.info = std::move(info);
    if (championState.brackets.empty()) championState.brackets = {{JUNIOR_MATCH, {}}, {MASTER_MATCH, {}}};
    const auto& goods = g_championConfig->exchangeItems;
    for (const ChampionItemLeft& item : reply.items) {
        for (int row = goods.FIRST; row <= goods.lastPosition(); ++row)
            if (goods.at(row).item_id == item.itemID) championStock[row] = item.leftCount;
    }
    changed({.change = ChampionChange::Opened, .succeeded = asked});
}

/// Whether an answer that comes after the wait gave up is told: not over the screen that asked, still open; once that
/// has closed, while the player is on a championship screen, which tells its own answers; elsewhere not.
bool isToldLate(bool waitedFor, const Asker& asker) {
    return !waitedFor && !asker.open<Owner>() && championState.watching;
}

void bookChampionApply(const Packet_S2C_ChampionApply& reply) {
    // One that comes once the player gave up waiting finds him gone on: on the championship that asked it is booked
    // without a word; on one opened since it is told, applied or refused.
    const bool waitedFor = championState.apply.isWaiting();
    const std::optional<ChampionApplyRequest> asked = championState.apply.take();
    if (!asked) return;
    const bool told = isTold(waitedFor, asked->asker) || isToldLate(waitedFor, asked->asker);
    const bool applied = reply.result == ChampionResult::Done;
    if (!applied && told) refuse(static_cast<int>(reply.result));
    if (applied && championState.info) {
        championState.info->isDead = false;
        championState.info->applyedMatchID = matchOfLevel(g_leadHero.level);
        if (told) raiseTip("CHAMPIONSHIP_6");
    }
    changed({.change = ChampionChange::Applied, .succeeded = applied, .result = static_cast<int>(reply.result)});
}

void bookChampionUpload(const Packet_S2C_ChampionUpdate& reply) {
    const bool waitedFor = championState.upload.isWaiting();
    const std::optional<ChampionUploadRequest> asked = championState.upload.take();
    if (!asked) return;
    // One that comes after the wait gave up stays silent over the popup that uploaded, still open; once that popup has
    // closed it is told, uploaded or refused, while the player is on a championship screen: elsewhere it is not.
    const bool told = isTold(waitedFor, asked->asker) || isToldLate(waitedFor, asked->asker);
    const bool uploaded = reply.result == ChampionAnswer::Done;
    if (!uploaded && told) refuse(static_cast<int>(reply.result));
    if (uploaded) {
        if (told) raiseTip("CHAMPIONSHIP_7");
        if (championState.info) championState.info->upload = Countdown::startingNow(UPLOAD_COOLDOWN_SECONDS);
    }
    changed({.change = ChampionChange::Uploaded, .succeeded = uploaded, .result = static_cast<int>(reply.result)});
}

void bookChampionClear(const Packet_S2C_ChampionClearCDTime& reply) {
    const bool waitedFor = championState.clear.isWaiting();
    const std::optional<ChampionClearRequest> asked = championState.clear.take();
    if (!asked) return;
    const bool cleared = reply.result == ChampionResult::Done;
    // A refusal that comes after the wait gave up is told as the upload's is: not over the popup still open, and once
    // that has closed while the player is on a championship screen.
    const bool told = isTold(waitedFor, asked->asker) || isToldLate(waitedFor, asked->asker);
    if (!cleared && told) refuse(static_cast<int>(reply.result));
    if (cleared) {
        // The status bar follows too, also where the answer finds the player gone from the championship.
        setGold(reply.curGold);
        if (championState.info) championState.info->upload = {};
    }
    changed({.change = ChampionChange::Cleared, .succeeded = cleared, .result = static_cast<int>(reply.result)});
}

void bookChampionBuy(const Packet_S2C_ChampionBuy& reply) {
    const bool waitedFor = championState.buy.isWaiting();
    const std::optional<ChampionBuyRequest> offered = championState.buy.take();
    const bool bought = reply.result == ChampionAnswer::Done;
    // The shop's answer is told only on a championship screen: one that comes after the wait gave up, a purchase or
    // a refusal, is told once the shop that asked has closed, and not over it still open.
    const bool told = offered && (isTold(waitedFor, offered->asker) || isToldLate(waitedFor, offered->asker));
    if (!bought) {
        if (told) refuse(static_cast<int>(reply.result));
        return changed(
            {.change = ChampionChange::Bought, .succeeded = false, .result = static_cast<int>(reply.result)});
    }
    if (told) raiseTip("recurite.exchange.success");
    const ChampionGood* good = offered ? g_championConfig->exchangeItems.find(offered->row) : nullptr;
    if (!good) return changed({.change = ChampionChange::Bought});
    if (const int left = championStockLeft(offered->row); left > 0) championStock[offered->row] = left - 1;
    // Only the score that paid for it changes, though the answer carries both.
    if (championState.info && good->currency() == ChampionCurrency::ChampionPoints)
        championState.info->championScore = reply.curChampionScore;
    if (championState.info && good->currency() == ChampionCurrency::SupremePoints)
        championState.info->promotionScore = reply.curPromotionScore;
    changed({.change = ChampionChange::Bought, .goodRow = offered->row});
}

void bookChampionPlayers(const Packet_S2C_ChampionPlayersInfo& reply) {
    const std::optional<ChampionBracketAsk> ask = takeOldest(championState.playersAsks);
    if (!ask) return;
    ChampionBracket* bracket = championState.bracket(ask->matchID);
    if (!bracket) return;
    bracket->players.clear();
    for (const ChampionPlayer& player : reply.players) bracket->players[player.playerIndex] = player;
    changed({.change = ChampionChange::Players, .matchID = ask->matchID});
}

void bookChampionNodes(const Packet_S2C_ChampionNodesInfo& reply) {
    const std::optional<ChampionBracketAsk> ask = takeOldest(championState.nodesAsks);
    if (!ask) return;
    ChampionBracket* bracket = championState.bracket(ask->matchID);
    if (!bracket) return;
    bracket->nodes.clear();
    for (const ChampionNode& node : reply.nodes) bracket->nodes[node.nodeID] = node;
    changed({.change = ChampionChange::Nodes, .matchID = ask->matchID});
}

void bookChampionStage(const Packet_S2C_ChampionUpdateServerStatus& notice) {
    announceStage(notice.matchID, notice.status);
    if (!championState.info) return;
    const auto match = championState.info->matchs.find(notice.matchID);
    if (match == championState.info->matchs.end()) return;
    match->second = {.matchID = notice.matchID, .serverStatus = notice.status};
    // The promotion and the end have no fight to count down to.
    if (notice.status == ChampionStage::Promotion || notice.status == ChampionStage::Ended) {
        championState.info->stage = {};
    }
    changed({.change = ChampionChange::Stage, .matchID = notice.matchID, .stage = notice.status});
}

void bookChampionRound(const Packet_S2C_ChampionPkRoundNtf& notice) {
    if (!championState.info) return;
    // A match that the championship does not hold has no fight to count down to.
    const auto match = championState.info->matchs.find(notice.matchID);
    if (match == championState.info->matchs.end()) return;
    championState.info->stage = Countdown::startingNow(NEXT_FIGHT_SECONDS);
    match->second.roundTimes = notice.roundTimes;
    match->second.fightTimes = notice.fightTimes;
    changed({.change = ChampionChange::Round, .matchID = notice.matchID, .elimination = notice.elimination()});
}

void bookEliminationFight(const Packet_S2C_ChampionEleminationPkEnd& notice) {
    if (!championState.info) return;
    championState.info->isDead = notice.isDead == 1;
    if (championState.info->isDead) {
        if (championState.watching) raiseTip("CHAMPIONSHIP_15");
        endChampionRun();
    }
    changed({.change = ChampionChange::EliminationFight, .fight = notice.fight});
}

void bookPromotionFight(const Packet_S2C_ChampionPromotionPkEnd& notice) {
    ChampionBracket* bracket = championState.bracket(notice.matchID);
    if (!bracket) return;
    const auto nodeID = static_cast<std::int8_t>(notice.nodeID);
    bracket->nodes[nodeID] = {.nodeID = nodeID, .winID = static_cast<std::int8_t>(notice.winID)};
    changed({.change = ChampionChange::Nodes, .matchID = notice.matchID, .nodeID = notice.nodeID});
}

void bookChampionOut() {
    if (!championState.info) return;
    championState.info->isDead = true;
    changed({.change = ChampionChange::Out});
}

void bookChampionPotential(const Packet_S2C_ChampionPromotionPlayerUpdate& notice) {
    ChampionBracket* bracket = championState.bracket(notice.matchID);
    if (!bracket) return;
    const auto player = bracket->players.find(notice.playerIndex);
    if (player == bracket->players.end()) return;
    player->second.potential = notice.potential;
    changed({.change = ChampionChange::Potential, .matchID = notice.matchID});
}

void bookEliminationFights(const Packet_S2C_ChampionQueryEleminationReport& reply) {
    championState.eliminationFights = reply.reports;
    // A list that comes once the player gave up waiting for it is kept, and opens nowhere: not even over the
    // championship that asked, where he has gone on.
    const bool waitedFor = championState.eliminationAsks.isWaiting();
    const std::optional<Asker> asked = championState.eliminationAsks.take();
    championState.eliminationAnswered = waitedFor ? asked.value_or(Asker{}) : Asker{};
    changed({.change = ChampionChange::EliminationFights});
}

void bookPairingFights(const Packet_S2C_ChampionQueryPromotionReport& reply) {
    const bool waitedFor = championState.pairingAsks.isWaiting();
    std::optional<ChampionPairingAsk> ask = championState.pairingAsks.take();
    if (!ask) return;
    championState.pairingFights = reply;
    // Fights that come once the player gave up waiting for them are kept, and open nowhere: not even over the
    // reports that asked, where he has gone on.
    if (!waitedFor) ask->asker = Asker{};
    championState.pairingAnswered = std::move(*ask);
    changed({.change = ChampionChange::PairingFights,
             .matchID = championState.pairingAnswered.matchID,
             .nodeID = championState.pairingAnswered.nodeID});
}

}  // namespace ink
