#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"

// The championship's store books each answer and notice whether or not its screen is open; the screen follows the
// store's signal.
namespace ink {
namespace {

void transaction_ChampionQueryChampionInfo(const Packet_S2C_ChampionQueryChampionInfo& reply) {
    bookChampionInfo(reply);
}

void transaction_ChampionApply(const Packet_S2C_ChampionApply& reply) {
    bookChampionApply(reply);
}

void transaction_ChampionUpdate(const Packet_S2C_ChampionUpdate& reply) {
    bookChampionUpload(reply);
}

void transaction_ChampionClearCDTime(const Packet_S2C_ChampionClearCDTime& reply) {
    bookChampionClear(reply);
}

void transaction_ChampionBuy(const Packet_S2C_ChampionBuy& reply) {
    bookChampionBuy(reply);
}

void transaction_ChampionPlayersInfo(const Packet_S2C_ChampionPlayersInfo& reply) {
    bookChampionPlayers(reply);
}

void transaction_ChampionNodesInfo(const Packet_S2C_ChampionNodesInfo& reply) {
    bookChampionNodes(reply);
}

void transaction_ChampionUpdateServerStatus(const Packet_S2C_ChampionUpdateServerStatus& notice) {
    bookChampionStage(notice);
}

void transaction_ChampionPkRoundNtf(const Packet_S2C_ChampionPkRoundNtf& notice) {
    bookChampionRound(notice);
}

void transaction_ChampionEleminationPkEnd(const Packet_S2C_ChampionEleminationPkEnd& notice) {
    bookEliminationFight(notice);
}

void transaction_ChampionPromotionPkEnd(const Packet_S2C_ChampionPromotionPkEnd& notice) {
    bookPromotionFight(notice);
}

void transaction_ChampionEleminationDead(const Packet_S2C_ChampionEleminationDead&) {
    bookChampionOut();
}

void transaction_ChampionPromotionDead(const Packet_S2C_ChampionPromotionDead&) {
    bookChampionOut();
}

void transaction_ChampionPromotionPlayerUpdate(const Packet_S2C_ChampionPromotionPlayerUpdate& notice) {
    bookChampionPotential(notice);
}

void transaction_ChampionQueryEleminationReport(const Packet_S2C_ChampionQueryEleminationReport& reply) {
    bookEliminationFights(reply);
}

void transaction_ChampionQueryPromotionReport(const Packet_S2C_ChampionQueryPromotionReport& reply) {
    bookPairingFights(reply);
}

/// The champion's name on the system chat, the server written straight after it inside the same link. The line is a
/// plain system line with no sender and no inner force level of its own; only the champion's round goes with it.
/// Told only to a player who watches the championship.
void transaction_ChampionPromotionEndWinnerInfo(const Packet_S2C_ChampionPromotionEndWinnerInfo& notice) {
    if (!championState.watching) return;
    const Markup champion =
        ChatNameLink(notice.characName, notice.innerforceLvl, notice.characName + notice.serverName);
    const Markup line = markupText(notice.matchID == JUNIOR_MATCH ? "CHAMPIONSHIP_46" : "CHAMPIONSHIP_38", champion);
    chatMsgNTF(
        {.channel_id = ChatChannel::CC_SYSTEM, .innerForceRound = notice.innerforceRound, .message = line.str()});
}

const Handlers handlers{
    transaction_ChampionQueryChampionInfo,
    transaction_ChampionApply,
    transaction_ChampionUpdate,
    transaction_ChampionClearCDTime,
    transaction_ChampionBuy,
    transaction_ChampionPlayersInfo,
    transaction_ChampionNodesInfo,
    transaction_ChampionUpdateServerStatus,
    transaction_ChampionPkRoundNtf,
    transaction_ChampionEleminationPkEnd,
    transaction_ChampionPromotionPkEnd,
    transaction_ChampionEleminationDead,
    transaction_ChampionPromotionDead,
    transaction_ChampionPromotionPlayerUpdate,
    transaction_ChampionPromotionEndWinnerInfo,
    transaction_ChampionQueryEleminationReport,
    transaction_ChampionQueryPromotionReport,
};

}  // namespace
}  // namespace ink
