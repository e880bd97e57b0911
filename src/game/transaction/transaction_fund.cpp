#include <optional>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/state/FundStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

constexpr int LAST_FAILURE = 11;

/// The tip of a refused purchase or claim. A code without a text of its own would float an empty tip, which tells the
/// player nothing, so it shows none.
void tellRefusal(FundResult result) {
    const int code = static_cast<int>(result);
    if (code >= 1 && code <= LAST_FAILURE) showTip(fmt::format("RESULT_FUND_{}", code));
}

void transaction_Fund_Infos(const Packet_s2c_Fund_Infos& reply) {
    bookFundList(reply);
    // Only the list asked for opens the screen; those of the login and of a purchase only book. One that comes once the
    // wait has run out finds the player gone on: it opens nothing over what runs now.
    const bool isAwaited = fundRequests.listing.isWaiting();
    if (!fundRequests.listing.take() || !g_bShowFund) return;
    g_bShowFund = false;
    if (isAwaited && g_fund) fundListAsked.emit();
}

/// The tips of a purchase and a claim are the fund screen's own: they are told on the screen that asked while the
/// player waits there, and neither over it once his wait ran out, where he has gone on, nor after it has closed.
bool isToldAt(bool waitedFor, const Asker& asked) {
    return waitedFor && asked.open<Owner>() != nullptr;
}

// An answer to no request books nothing; any other is booked whenever it comes, and told as `isToldAt` says.
void transaction_Fund_Buy(const Packet_s2c_Fund_Buy& reply) {
    const bool waitedFor = fundRequests.buying.isWaiting();
    const std::optional<Asker> asked = fundRequests.buying.take();
    if (!asked) return;
    const bool isTold = isToldAt(waitedFor, *asked);
    if (reply.result != FundResult::Done) {
        if (isTold) tellRefusal(reply.result);
        return;
    }
    // The answer names the fund by its position; one that the list lacks is no purchase to book.
    if (bookFundBought(reply.fund_id) && isTold) showTip("FUND_7");
}

void transaction_Fund_GetReward(const Packet_s2c_Fund_GetReward& reply) {
    const bool waitedFor = fundRequests.claiming.isWaiting();
    const std::optional<Asker> asked = fundRequests.claiming.take();
    if (!asked) return;
    const bool isTold = isToldAt(waitedFor, *asked);
    if (reply.result != FundResult::Done) {
        if (isTold) tellRefusal(reply.result);
        return;
    }
    // A claim answered after the wait gave up is booked, but closes no screen the player stayed on.
    if (bookFundClaimed(reply.fund_id, waitedFor ? *asked : Asker{}) && isTold) showTip("FUND_8");
}

void transaction_Fund_CheckReward(const Packet_s2c_Fund_CheckReward& reply) {
    bookFundRewardStatus(reply.reward_status);
}

const Handlers handlers{transaction_Fund_Infos, transaction_Fund_Buy, transaction_Fund_GetReward,
                        transaction_Fund_CheckReward};

}  // namespace
}  // namespace ink
