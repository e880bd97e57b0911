#pragma once

#include <map>
#include <optional>

#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct ArenaEntry {};
/// A challenge, and the arena that sent it: only there is its fight played and its outcome told.
struct ArenaChallenge {
    /// The opponent's ranking, as sent.
    int ranking{};
    Asker asker;
};
/// A challenge bought, and the arena that bought it: only that one tells of it.
struct ArenaPurchase {
    Asker asker;
};
/// A claim of the daily reward, how many claims had been granted when it was sent, and the reward popup that claimed:
/// only that one closes on the answer.
struct ArenaRewardClaim {
    int grantedBefore{};
    Asker asker;
};
/// The ten best, and the scene whose statue asked for them: only there does the answer open its list.
struct ArenaTopTenAsk {
    Asker asker;
};

/// An exchange of prestige, and the shop that asked: only that shop tells of it.
struct PrestigeExchangeAsked {
    Packet_C2S_ExchangePrestige request;
    Asker asker;
};

/// The arena of this login. It outlasts the arena's scene: replies that come after it has closed are booked here.
struct ArenaState {
    /// As it opened, and as the player's own fights and purchases have changed it since.
    std::optional<ArenaInfo> info;
    /// Exchanges of each item left today, by item model; it stays from one visit of the shop to the next.
    std::map<int, int> exchangesLeft;
    /// When a fight was last posted to chat.
    std::optional<std::int64_t> lastReportPost;

    // A request sent again after its time-out is answered twice, and each answer is a fight fought, a challenge
    // bought, a reward or an exchange made: each is booked by its own answer.
    PendingRequestQueue<ArenaEntry> entry;
    PendingRequestQueue<ArenaChallenge> challenge;
    PendingRequestQueue<ArenaPurchase> purchase;
    PendingRequestQueue<ArenaRewardClaim> rewardClaim;
    PendingRequestQueue<PrestigeExchangeAsked> exchange;
    /// Claims of the daily reward granted this login: a claim refused after an earlier one was granted since it was
    /// sent was refused only because the reward had been taken.
    int rewardClaimsGranted = 0;
    /// The ten best, asked for at the champion's statue. The server answers each ask: one sent again after its
    /// time-out is answered twice, and each answer is its own.
    PendingRequestQueue<ArenaTopTenAsk> topTen;
};

inline auto& arenaState = loginStore<ArenaState>();

enum class ArenaChange {
    Opened,
    /// `succeeded` when the fight took place; `refusal` tells why not.
    Challenged,
    Defended,
    Bought,
    RewardClaimed,
    RewardAnnounced,
    /// The server granted the reward itself; `prestige` is the gain.
    RewardGranted,
    CountsLeft,
    Exchanged,
};

struct ArenaEvent {
    ArenaChange change{};
    bool succeeded = true;
    ArenaPKResult refusal = ArenaPKResult::Fought;
    /// The prestige gained, where a change brings some.
    int prestige{};
    /// The fight to play, or whose line was added.
    ReportID report{};
    /// The item whose exchanges changed.
    int modelId{};
    /// A fight's answer brought a new ladder; one without leaves the shown ladder as it stands.
    bool newLadder = false;
    /// RewardClaimed: whether the claim is told, which one answered after the wait gave up is not while the popup that
    /// claimed stays open.
    bool told = true;
    /// Challenged, Bought: the arena that asked; Exchanged: the shop that asked; RewardClaimed: the popup that claimed.
    Asker asker;
};

inline Signal<const ArenaEvent&> arenaChanged;
/// The answer to the player's own way into the arena has been booked.
inline Signal<> arenaEntered;
/// The ten best that the player asked for at the champion's statue, and where he asked.
inline Signal<const std::vector<TopTenPlace>&, const Asker&> arenaTopTenArrived;

/// Each asks unless the same request waits for its reply; false when nothing was sent.
bool enterArena();
bool challengeArena(int ranking, Asker arena = {});
bool buyArenaChallenge(Asker arena = {});
bool claimArenaReward(Asker popup = {});
bool exchangePrestige(int modelId, int count, Asker shop = {});
bool askArenaTopTen(Asker asker = {});

/// Whether a challenge sent waits for its answer, even after its busy indicator gave up on it.
bool awaitsArenaChallenge();

/// The challenges bought today.
int boughtArenaChallenges();

void bookArenaOpening(const Packet_S2C_LoginArenaResult& reply);
void bookArenaChallenge(const Packet_S2C_ArenaPKResult& reply);
void bookArenaDefence(const Packet_S2C_ArenaPKResultNtf& reply);
void bookArenaRewardClaim(const Packet_S2C_ReceiveRankingRewardResult& reply);
void bookArenaRewardNotice(const Packet_S2C_ArenaRankRewardRevNtf& notice);
void bookArenaRewardGranted(const Packet_S2C_ArenaRankRewardForceRevNtf& notice);
void bookArenaPurchase(const Packet_S2C_BuyChallengeCountResult& reply);
void bookExchangesLeft(const Packet_S2C_Query_EPNumber& reply);
void bookPrestigeExchange(const Packet_S2C_ExchangePrestige& reply);

}  // namespace ink
