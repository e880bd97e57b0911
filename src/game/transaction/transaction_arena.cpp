/*
 * Hands each arena packet, and the two exchange replies beside them, whole to its own booking
 * function. Nothing is checked, kept or shown on the way, so a refusal reaches the booking
 * function just as a success does, and telling them apart is left to it.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/state/ArenaStore.h"

// The arena store books each reply whether or not the arena is open; its scene follows the store's signal.
namespace ink {
namespace {

void transaction_LoginArenaResult(const Packet_S2C_LoginArenaResult& reply) {
    bookArenaOpening(reply);
}

void transaction_ArenaPKResult(const Packet_S2C_ArenaPKResult& reply) {
    bookArenaChallenge(reply);
}

void transaction_ArenaPKResultNtf(const Packet_S2C_ArenaPKResultNtf& notice) {
    bookArenaDefence(notice);
}

void transaction_ReceiveRankingRewardResult(const Packet_S2C_ReceiveRankingRewardResult& reply) {
    bookArenaRewardClaim(reply);
}

void transaction_ArenaRankRewardRevNtf(const Packet_S2C_ArenaRankRewardRevNtf& notice) {
    bookArenaRewardNotice(notice);
}

// Booked apart from the notice above: that one goes to bookArenaRewardNotice, this one to
// bookArenaRewardGranted, so the two must not be swapped.
void transaction_ArenaRankRewardForceRevNtf(const Packet_S2C_ArenaRankRewardForceRevNtf& notice) {
    bookArenaRewardGranted(notice);
}

void transaction_BuyChallengeCountResult(const Packet_S2C_BuyChallengeCountResult& reply) {
    bookArenaPurchase(reply);
}

void transaction_Query_EPNumber(const Packet_S2C_Query_EPNumber& reply) {
    bookExchangesLeft(reply);
}

void transaction_ExchangePrestige(const Packet_S2C_ExchangePrestige& reply) {
    bookPrestigeExchange(reply);
}

// The handlers have internal linkage and are named nowhere else, so one left out of this list
// could never be called.
const Handlers handlers{
    transaction_LoginArenaResult,           transaction_ArenaPKResult,         transaction_ArenaPKResultNtf,
    transaction_ReceiveRankingRewardResult, transaction_ArenaRankRewardRevNtf, transaction_ArenaRankRewardForceRevNtf,
    transaction_BuyChallengeCountResult,    transaction_Query_EPNumber,        transaction_ExchangePrestige,
};

}  // namespace
}  // namespace ink
