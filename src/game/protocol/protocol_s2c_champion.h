#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/SignedCounts.h"
#include "game/protocol/protocol_base.h"

// The championship's answers and the notices of a running tournament. The three notices that every screen hears are
// with the other messages of the start of play.
namespace ink {

inline constexpr MessageType S2C_CHAMPION_PLAYERS_INFO = S2C_CHAMPION_SEGMENT + 0;
inline constexpr MessageType S2C_CHAMPION_NODES_INFO = S2C_CHAMPION_SEGMENT + 1;
inline constexpr MessageType S2C_CHAMPION_APPLY = S2C_CHAMPION_SEGMENT + 2;
inline constexpr MessageType S2C_CHAMPION_QUERY_ELEMINATION_REPORT = S2C_CHAMPION_SEGMENT + 4;
inline constexpr MessageType S2C_CHAMPION_QUERY_PROMOTION_REPORT = S2C_CHAMPION_SEGMENT + 5;
inline constexpr MessageType S2C_CHAMPION_UPDATE_SERVER_STATUS = S2C_CHAMPION_SEGMENT + 6;
inline constexpr MessageType S2C_CHAMPION_QUERY_CHAMPION_INFO = S2C_CHAMPION_SEGMENT + 7;
inline constexpr MessageType S2C_CHAMPION_CLEAR_CD_TIME = S2C_CHAMPION_SEGMENT + 8;
inline constexpr MessageType S2C_CHAMPION_ELEMINATION_PK_END = S2C_CHAMPION_SEGMENT + 9;
inline constexpr MessageType S2C_CHAMPION_PROMOTION_PK_END = S2C_CHAMPION_SEGMENT + 10;
inline constexpr MessageType S2C_CHAMPION_ELEMINATION_DEAD = S2C_CHAMPION_SEGMENT + 11;
inline constexpr MessageType S2C_CHAMPION_PK_ROUND_NTF = S2C_CHAMPION_SEGMENT + 12;
inline constexpr MessageType S2C_CHAMPION_BUY = S2C_CHAMPION_SEGMENT + 14;
inline constexpr MessageType S2C_CHAMPION_UPDATE = S2C_CHAMPION_SEGMENT + 15;
inline constexpr MessageType S2C_CHAMPION_PROMOTION_DEAD = S2C_CHAMPION_SEGMENT + 16;
inline constexpr MessageType S2C_CHAMPION_PROMOTION_PLAYER_UPDATE = S2C_CHAMPION_SEGMENT + 17;
inline constexpr MessageType S2C_CHAMPION_PROMOTION_END_WINNER_INFO = S2C_CHAMPION_SEGMENT + 18;

inline constexpr std::size_t MAX_CHAMPION_MATCH_SIZE = 10;
inline constexpr std::size_t MAX_CHAMPION_ITEMS_SIZE = 50;
inline constexpr std::size_t MAX_PROMOTION_PLAYER_COUNT = 32;
inline constexpr std::size_t MAX_PROMOTION_REPORT_COUNT = 10;

/// The answers to the player's own requests: 1 is success, any other value names the refusal's text.
enum class ChampionResult : std::int8_t { Done = 1 };
/// The same codes where the server sends them unsigned.
enum class ChampionAnswer : std::uint8_t { Done = 1 };

/// A match's stage.
enum class ChampionStage : std::uint8_t {
    None = 0,
    Application = 1,
    Elimination = 2,
    EliminationFights = 3,
    Promotion = 4,
    PromotionFights = 5,
    Ended = 6,
};

struct ChampionMatchStatus {
    std::uint8_t matchID{};
    ChampionStage serverStatus{};
    /// The fight counters of the current stage, kept only.
    std::uint16_t roundTimes{};
    std::uint8_t fightTimes{};

    void fields(Wire& wire) { wire(matchID, serverStatus, roundTimes, fightTimes); }
};

/// How many of a shop item the player may still buy.
struct ChampionItemLeft {
    std::int32_t itemID{}, leftCount{};

    void fields(Wire& wire) { wire(itemID, leftCount); }
};

/// One of the 32 players of a match's promotion stage; its index is its place in the bracket, 32 to 63.
struct ChampionPlayer {
    std::uint8_t playerIndex{};
    std::int64_t characID{};
    std::string characName;
    std::int32_t potential{};
    std::string serverName;
    std::int32_t heroID{};

    void fields(Wire& wire) {
        wire(playerIndex, characID);
        wire.text(characName);
        wire(potential);
        wire.text(serverName);
        wire(heroID);
    }
};

/// A pairing of the bracket: `winID` is the feeder that won it, 0 while it is undecided.
struct ChampionNode {
    std::int8_t nodeID{}, winID{};

    void fields(Wire& wire) { wire(nodeID, winID); }
};

/// One of the player's own elimination fights.
struct ChampionEleminationReport {
    std::uint8_t pkResult{};
    std::string atkName, tarName;
    ReportID reportID{};
    std::uint32_t time{};

    bool won() const { return pkResult == 2; }
    void fields(Wire& wire) {
        wire(pkResult);
        wire.text(atkName);
        wire.text(tarName);
        wire(reportID, time);
    }
};

/// One fight of a promotion pairing.
struct ChampionPromotionReport {
    std::int8_t atkIndex{}, pk_result{};
    std::int32_t time{};
    ReportID reportID{};

    bool attackerWon() const { return pk_result == 2; }
    void fields(Wire& wire) { wire(atkIndex, pk_result, time, reportID); }
};

struct Packet_S2C_ChampionPlayersInfo {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PLAYERS_INFO;
    std::vector<ChampionPlayer> players;

    void fields(Wire& wire) { wire.lastList<std::uint8_t>(players, MAX_PROMOTION_PLAYER_COUNT); }
};

struct Packet_S2C_ChampionNodesInfo {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_NODES_INFO;
    std::vector<ChampionNode> nodes;

    /// The count is signed: one above 127 means no nodes at all.
    void fields(Wire& wire) { signedByteCountList(wire, nodes, MAX_PROMOTION_PLAYER_COUNT); }
};

struct Packet_S2C_ChampionApply {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_APPLY;
    ChampionResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The player's elimination fights, in chunks that join into one run of records. A player with no fights gets one
/// empty chunk, which need not be marked as the last. An empty chunk after the first adds nothing and ends nothing:
/// the fights are listed once, whole, when the last chunk has come, never as an empty list before it.
struct Packet_S2C_ChampionQueryEleminationReport {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_QUERY_ELEMINATION_REPORT;
    static constexpr Chunking CHUNKING = Chunking::JoinedOrEmpty;
    std::vector<ChampionEleminationReport> reports;

    void fields(Wire& wire) { wire.restList(reports); }
};

struct Packet_S2C_ChampionQueryPromotionReport {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_QUERY_PROMOTION_REPORT;
    std::int8_t atkIndex{}, tarIndex{};
    std::vector<ChampionPromotionReport> reports;

    void fields(Wire& wire) {
        wire(atkIndex, tarIndex);
        wire.lastList<std::uint8_t>(reports, MAX_PROMOTION_REPORT_COUNT);
    }
};

struct Packet_S2C_ChampionUpdateServerStatus {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_UPDATE_SERVER_STATUS;
    std::uint8_t matchID{};
    ChampionStage status{};

    void fields(Wire& wire) { wire(matchID, status); }
};

/// The player's championship, whole.
struct Packet_S2C_ChampionQueryChampionInfo {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_QUERY_CHAMPION_INFO;
    std::string serverID;
    std::uint8_t applyedMatchID{};
    std::uint16_t uploadTimes{};
    std::uint32_t leftUploadTime{}, championScore{}, promotionScore{}, serverTime{}, cdTime{};
    std::uint8_t isDead{};
    std::vector<ChampionMatchStatus> matchs;
    std::vector<ChampionItemLeft> items;

    void fields(Wire& wire) {
        wire.text(serverID);
        wire(applyedMatchID, uploadTimes, leftUploadTime, championScore, promotionScore, serverTime, cdTime, isDead);
        // More matches than the client keeps are read whole and the first ten kept, so that the shop items are read
        // where the server wrote them, not from the bytes of the matches beyond the tenth.
        wire.list<std::uint8_t>(matchs, MAX_CHAMPION_MATCH_SIZE);
        wire.lastList<std::uint8_t>(items, MAX_CHAMPION_ITEMS_SIZE);
    }
};

struct Packet_S2C_ChampionClearCDTime {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_CLEAR_CD_TIME;
    ChampionResult result{};
    /// The player's gold after paying.
    std::int32_t curGold{};

    void fields(Wire& wire) { wire(result, curGold); }
};

/// One of the player's elimination fights has ended; `isDead` says whether the player is out.
struct Packet_S2C_ChampionEleminationPkEnd {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_ELEMINATION_PK_END;
    ChampionEleminationReport fight;
    std::uint8_t isDead{};

    void fields(Wire& wire) { wire(fight, isDead); }
};

/// A pairing of the bracket has been fought.
struct Packet_S2C_ChampionPromotionPkEnd {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PROMOTION_PK_END;
    std::uint8_t matchID{}, nodeID{}, winID{};
    ReportID reportID{};
    std::uint32_t time{};
    std::uint8_t isDead{};

    void fields(Wire& wire) { wire(matchID, nodeID, winID, reportID, time, isDead); }
};

struct Packet_S2C_ChampionEleminationDead {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_ELEMINATION_DEAD;
};

/// The fight counters, and the next fight in five minutes.
struct Packet_S2C_ChampionPkRoundNtf {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PK_ROUND_NTF;
    std::uint8_t matchID{};
    /// 1 for the elimination, else the promotion.
    std::uint8_t matchType{};
    std::uint16_t roundTimes{};
    std::uint8_t fightTimes{};

    bool elimination() const { return matchType == 1; }
    void fields(Wire& wire) { wire(matchID, matchType, roundTimes, fightTimes); }
};

/// The score shop's answer, with both scores after the purchase.
struct Packet_S2C_ChampionBuy {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_BUY;
    ChampionAnswer result{};
    std::uint32_t curChampionScore{}, curPromotionScore{};

    void fields(Wire& wire) { wire(result, curChampionScore, curPromotionScore); }
};

struct Packet_S2C_ChampionUpdate {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_UPDATE;
    ChampionAnswer result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_ChampionPromotionDead {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PROMOTION_DEAD;
};

struct Packet_S2C_ChampionPromotionPlayerUpdate {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PROMOTION_PLAYER_UPDATE;
    std::uint8_t matchID{}, playerIndex{};
    std::int32_t potential{};

    void fields(Wire& wire) { wire(matchID, playerIndex, potential); }
};

/// The champion of a match.
struct Packet_S2C_ChampionPromotionEndWinnerInfo {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_PROMOTION_END_WINNER_INFO;
    std::uint8_t matchID{};
    std::string serverID, serverName;
    std::int64_t characID{};
    std::string characName;
    std::int16_t innerforceLvl{};
    std::int8_t innerforceRound{};

    void fields(Wire& wire) {
        wire(matchID);
        wire.text(serverID);
        wire.text(serverName);
        wire(characID);
        wire.text(characName);
        wire(innerforceLvl, innerforceRound);
    }
};

}  // namespace ink
