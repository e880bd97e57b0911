#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct ChampionGood;
class Markup;

/// This server takes part in the championship.
inline auto& g_isChampionshipStatrt = roleStore<bool>();

/// The two matches: 1 for levels 60 to 90, 2 above.
inline constexpr int JUNIOR_MATCH = 1, MASTER_MATCH = 2;
inline constexpr int CHAMPION_APPLY_LEVEL = 60;
/// The final of the bracket, and the places of its 32 players.
inline constexpr int FINAL_NODE = 1, FIRST_PLAYER_PLACE = 32, LAST_PLAYER_PLACE = 63;
/// An upload is followed by an hour in which no other is possible.
inline constexpr int UPLOAD_COOLDOWN_SECONDS = 3600;
/// After a fight-round notice the next fight comes in five minutes.
inline constexpr int NEXT_FIGHT_SECONDS = 300;

/// The match of a role of that level.
int matchOfLevel(int level);

/// The player's championship, as its last info reply gave it and the answers and notices since have changed it.
struct ChampionInfo {
    std::string serverID;
    /// The match applied to; 0 before applying.
    int applyedMatchID{};
    int uploadTimes{};
    Countdown upload;
    std::uint32_t championScore{}, promotionScore{};
    std::uint32_t serverTime{};
    /// To the next fight of the stage.
    Countdown stage;
    bool isDead{};
    /// Every match that the reply listed, and matches 1 and 2 in any case.
    std::map<int, ChampionMatchStatus> matchs;
    /// The match that the screen shows.
    int currentMatch = JUNIOR_MATCH;

    /// Nothing for a match that the championship does not hold.
    const ChampionMatchStatus* match(int matchID) const;
    ChampionStage stageOf(int matchID) const;
};

/// The promotion stage of one match: its players by place and its pairings by node.
struct ChampionBracket {
    std::map<int, ChampionPlayer> players;
    std::map<int, ChampionNode> nodes;

    const ChampionNode* node(int nodeID) const;
    /// The player at a place, directly or as the winner of the node there; nothing while undecided.
    const ChampionPlayer* holder(int place) const;
};

/// Where the player stands in the bracket of the applied match.
struct ChampionGrade {
    bool found{};
    /// 1 for the champion, else the number of players in the round where the player stands: 2, 4, ... 32.
    int grade{};
    /// The pairing after the player's last win went to the other side.
    bool out{};
    /// The highest place that the player holds.
    int place{};
};

struct ChampionLoad {};
/// The championship's screen that asked: its answer tells of itself there only, not on one opened since.
struct ChampionApplyRequest {
    Asker asker;
};
struct ChampionUploadRequest {
    Asker asker;
};
struct ChampionClearRequest {
    Asker asker;
};
/// The score shop's row whose purchase was offered, counted from 1 as the table's rows are, and the shop that offered
/// it.
struct ChampionBuyRequest {
    int row{};
    Asker asker;
};
/// The match whose players or nodes were asked for: the replies do not name it.
struct ChampionBracketAsk {
    int matchID{};
};
/// The pairing whose fights were asked for, and the list that asked: the answer names neither its match nor its node.
struct ChampionPairingAsk {
    int matchID{};
    int nodeID{};
    Asker asker;
};

struct ChampionState {
    /// Empty again at each opening, until its info arrives.
    std::optional<ChampionInfo> info;
    /// Matches 1 and 2, empty again at each opening.
    std::map<int, ChampionBracket> brackets;

    /// One at a time, with no queue: every answer is booked, and only the first opens the championship on the
    /// player's match; a second answer to a load asked again leaves the match the player has turned to since.
    PendingRequest<ChampionLoad> load;
    /// An application, upload or clearing sent again after the last one's time-out is answered twice, and each answer
    /// is booked; one that nothing asked for books nothing.
    PendingRequestQueue<ChampionApplyRequest> apply;
    PendingRequestQueue<ChampionUploadRequest> upload;
    PendingRequestQueue<ChampionClearRequest> clear;
    /// A purchase answered after its time-out and a later one each book their own row.
    PendingRequestQueue<ChampionBuyRequest> buy;
    /// The matches asked for, oldest first: the stage and the match buttons may ask again before an answer comes, and
    /// the server answers in order.
    std::deque<ChampionBracketAsk> playersAsks, nodesAsks;
    /// A pairing asked for again after the last one's time-out is answered twice, each answer for its own request.
    PendingRequestQueue<ChampionPairingAsk> pairingAsks;
    /// Where the player's own fights were asked from, and where those last listed were: the list opens there only.
    PendingRequestQueue<Asker> eliminationAsks;
    Asker eliminationAnswered;
    /// The player's own elimination fights, as last listed, and the fights of the pairing last asked for.
    std::optional<std::vector<ChampionEleminationReport>> eliminationFights;
    std::optional<Packet_S2C_ChampionQueryPromotionReport> pairingFights;
    /// What the fights last listed answered: their cards are drawn from that match, whichever is shown by then.
    ChampionPairingAsk pairingAnswered;

    /// From the loading until the screen goes: a stage's news, the player's fall and the champion are told only
    /// meanwhile, so that one still on its way when the player left pops up nowhere else.
    bool watching{};

    ChampionBracket* bracket(int matchID);
    const ChampionBracket* bracket(int matchID) const;
};

inline auto& championState = loginStore<ChampionState>();

/// What the score shop may still sell of each of its rows, by row: two rows that sell the same item each keep their own
/// stock, and a purchase lowers the row that was offered. The info reply names items, so it sets every row of an item
/// it lists; a row whose item it did not list keeps the stock it had, from the table at first.
inline auto& championStock = runStore<std::map<int, int>>();
/// Nothing is left of a row that the table lacks.
int championStockLeft(int row);

enum class ChampionChange {
    /// The info arrived; `succeeded` when it answers the player's loading, which opens the screen.
    Opened,
    Applied,
    Uploaded,
    /// The upload cooldown was paid off.
    Cleared,
    /// The players of the match in `matchID`.
    Players,
    /// The pairings of the match in `matchID`; a single one changed when `nodeID` is set.
    Nodes,
    /// The screens show the match in `matchID`.
    MatchShown,
    /// A match's stage moved on; `stage` is the new one.
    Stage,
    /// The fight counters and the next fight; `elimination` says which stage.
    Round,
    /// One of the player's elimination fights ended.
    EliminationFight,
    /// The player is out.
    Out,
    Potential,
    /// The upload cooldown ended with the player's run.
    RunOver,
    /// The player's elimination fights, or those of a pairing, have been listed.
    EliminationFights,
    PairingFights,
    /// A good of the score shop was bought; `goodRow` is its row, 0 when none was offered.
    Bought,
};

struct ChampionEvent {
    ChampionChange change{};
    bool succeeded = true;
    /// The refusal's code when it did not succeed.
    int result{};
    int matchID{};
    int nodeID{};
    ChampionStage stage{};
    bool elimination{};
    int goodRow{};
    /// The ended fight, for `EliminationFight`.
    std::optional<ChampionEleminationReport> fight;
};

inline Signal<const ChampionEvent&> championChanged;

/// Opens the championship: empties its state and asks for its info, whose reply opens the screen. False while an
/// earlier one waits.
bool loadChampionship();
/// The championship's screen has come or gone.
void watchChampionship(bool watching);
/// Asks for the players and then the pairings of a match.
void askChampionBracket(int matchID);
/// Shows another match on the championship's screens, and asks for its bracket.
void chooseChampionMatch(int matchID);
/// Asks for the player's own elimination fights; false while an earlier ask waits.
bool askEliminationFights(Asker asker);
/// Asks for the fights of a pairing of the shown match; false when the bracket lacks it or an earlier ask waits.
bool askPairingFights(int nodeID, Asker asker = {});
// Each asked from the championship's screen `asker`, where alone its answer is told.
bool applyForChampionship(Asker asker = {});
bool uploadChampionTeam(Asker asker = {});
bool clearChampionUploadCooldown(Asker asker = {});
/// Buys one of a row of the score shop, unless an earlier purchase waits.
bool buyChampionGood(int row, Asker asker = {});

/// Where a championship fight's report is fetched: from the championship's own host, with the player's server.
/// Nothing without that host.
std::optional<std::string> championReportAddress(ReportID report);

/// The cards of a pairing's fights that carry the win mark: the left one's once the left player has won three, else the
/// right one's once the right player has. Read fight by fight, so a right player who reached three before the left one
/// keeps the mark that he had.
struct PairingMarks {
    bool left = false;
    bool right = false;
};
PairingMarks pairingMarks(const Packet_S2C_ChampionQueryPromotionReport& fights);

/// Whether the fight went to the pairing's left player, the one that the pairing names as its attacker.
bool leftWonPairingFight(const Packet_S2C_ChampionQueryPromotionReport& fights, const ChampionPromotionReport& fight);

/// The player's standing in the applied match, found by climbing the player's wins through the bracket.
ChampionGrade findSelfGrade(const ChampionState& state, std::int64_t roleId);
/// The player's run is over: the upload cooldown ends with it.
void endChampionRun();
/// The bracket shows the player out.
void markChampionOut();

void bookChampionInfo(const Packet_S2C_ChampionQueryChampionInfo& reply);
void bookChampionApply(const Packet_S2C_ChampionApply& reply);
void bookChampionUpload(const Packet_S2C_ChampionUpdate& reply);
void bookChampionClear(const Packet_S2C_ChampionClearCDTime& reply);
/// The stock of the row offered falls by one and its score becomes the one received, even with the shop closed.
void bookChampionBuy(const Packet_S2C_ChampionBuy& reply);
void bookChampionPlayers(const Packet_S2C_ChampionPlayersInfo& reply);
void bookChampionNodes(const Packet_S2C_ChampionNodesInfo& reply);
void bookChampionStage(const Packet_S2C_ChampionUpdateServerStatus& notice);
void bookChampionRound(const Packet_S2C_ChampionPkRoundNtf& notice);
void bookEliminationFight(const Packet_S2C_ChampionEleminationPkEnd& notice);
void bookPromotionFight(const Packet_S2C_ChampionPromotionPkEnd& notice);
void bookChampionOut();
/// The system chat's line of one of the championship's timed notices: the match heads the notice, which Chinese runs
/// on from and Vietnamese sets after the match by the joining rule, as "Luận Kiếm Tân Tú: đã mở đăng ký".
Markup championNoticeLine(int matchID, const std::string& notice);
void bookChampionPotential(const Packet_S2C_ChampionPromotionPlayerUpdate& notice);
/// Books the fights; they answer the oldest waiting ask, or nobody when none waits.
void bookEliminationFights(const Packet_S2C_ChampionQueryEleminationReport& reply);
/// Books the fights for the pairing that the oldest waiting ask named; an answer that nothing asked for books nothing.
void bookPairingFights(const Packet_S2C_ChampionQueryPromotionReport& reply);

}  // namespace ink
