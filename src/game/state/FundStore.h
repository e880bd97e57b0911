#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_fund.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/List.h"
#include "platform/base/Signal.h"

namespace ink {

struct FundInfos {
    /// The position of the bought fund, or 0.
    int buy_fund_id{};
    List<FundDayInfo> fund;

    /// Null while nothing is bought, and for a position that the list lacks.
    const FundDayInfo* bought() const { return fund.find(buy_fund_id); }
    FundDayInfo* bought() { return fund.find(buy_fund_id); }
};

/// Nothing until the first list has arrived.
inline auto& g_fund = roleStore<std::optional<FundInfos>>();
inline auto& g_fund_reward_status = roleStore<FundRewardStatus>();

/// The player has asked for the fund's screen: the next list opens it.
inline auto& g_bShowFund = roleStore<bool>();

/// The fund's purchases and claims that wait for their answers, oldest first, each by the screen that sent it, which
/// alone tells of its answer; and the lists that the player asked for to see the screen.
struct FundRequests {
    PendingRequestQueue<Asker> buying, claiming;
    PendingRequestQueue<bool> listing;
};
inline auto& fundRequests = roleStore<FundRequests>();

/// The list, the bought fund or its days have changed.
inline Signal<> fundChanged;
/// A claim has been booked, sent by that screen.
inline Signal<const Asker&> fundClaimed;
/// The list that the player asked for has arrived while the player waits for it.
inline Signal<> fundListAsked;

/// Whether the fund's offer can still be bought.
bool isFundOnSale();
/// Whether the bought fund has reached its last day.
bool hasFundPaidOut();

/// Asks for the list to see it on the fund's screen. False, and nothing is sent, while an earlier ask waits.
bool askForFundList();
/// False, and nothing is sent, while another purchase waits.
bool buyFund(int position, Asker asker);
/// Claims what the bought fund pays today. False while another claim waits or nothing is bought.
bool claimFund(Asker asker);

void bookFundList(const Packet_s2c_Fund_Infos& reply);
/// The fund at `position` is bought: its first day can be taken. False for a position that the list lacks.
bool bookFundBought(int position);
/// Every due day of the fund at `position` is taken, claimed by `asker`. False for a position that the list lacks.
bool bookFundClaimed(int position, const Asker& asker);
void bookFundRewardStatus(FundRewardStatus status);

}  // namespace ink
