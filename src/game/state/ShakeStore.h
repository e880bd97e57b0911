#pragma once

#include <deque>
#include <optional>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int SHAKE_CARD = 400680;
inline constexpr int MAX_BATCH_SHAKES = 999;
/// An eighth word can be collected, but no exchange asks for it.
inline constexpr int EXCHANGED_WORDS = 7;

struct RunningShakeInfo : ShakeInfo {
    Countdown ends;
};

/// Both are forgotten at a login, so that a role never sees the words of the one before it; the screen opens only on a
/// fresh reply in any case, and the status of the shake at each login fetches both again.
inline auto& g_shake_infos = roleStore<std::optional<RunningShakeInfo>>();
/// What the words are exchanged for.
inline auto& g_shake_icon = roleStore<std::vector<IconReward>>();
/// A collection reward being claimed, and the screen that claimed it.
struct ShakeClaim {
    int rewardId{};
    Asker asker;
};
/// The rewards being claimed: the reply names none, and the server answers in order, so a reply that comes after its
/// time-out still books the reward that it answers and not one claimed since.
inline auto& pendingShakeClaims = roleStore<PendingRequestQueue<ShakeClaim>>();
/// The screens that sent the shakes not yet answered, oldest first, as the server answers them.
inline auto& pendingShakes = roleStore<std::deque<Asker>>();
inline constexpr std::size_t MAX_UNANSWERED_SHAKES = 4;
/// A shake was answered, for the screen that sent it.
inline Signal<ShakeOutcome, const Asker&> shakeAnswered;
/// A claim was answered, granted or not, for the screen that claimed.
inline Signal<bool, const Asker&> shakeClaimAnswered;
/// What the last shake brought.
inline auto& lastShakeReward = roleStore<ShakeReward>();

/// The next reply with the shake activity's information opens its screen.
inline auto& g_bShowShake = roleStore<bool>();
/// A query of the shake's information: where the player asked to see the shake and until when he waits, or nobody for
/// one fetched in the background.
struct ShakeInfoQuery {
    Asker asker;
    double deadline = 0;
    bool opens = false;
};
/// The queries not yet answered, oldest first, as the server answers them: one that the player sends again after the
/// last one's wait gave up is answered twice, and each answer opens the shake only for its own query.
inline auto& pendingShakeInfos = roleStore<PendingRequestQueue<ShakeInfoQuery>>();
/// The information was answered, for the query that it answers: an answer to no query opens nothing.
inline Signal<const ShakeInfoQuery&> shakeInfoAnswered;
/// Asks for the information and what its words are exchanged for.
void queryShakeInfo(ShakeInfoQuery query = {});

/// The gold that a shake costs without a card.
double shakePrice();
/// It is unclaimed, and all its words are collected.
bool canExchange(const IconReward& reward);
bool canExchangeAny();

/// Sends the shakes that the player has asked for. A batch's shakes are counted off as they are sent, one at a time, so
/// no order of replies, reveals and page switches can pay for more than were chosen.
class ShakeRun {
public:
    /// The screen whose shakes these are: only there do their answers show.
    explicit ShakeRun(Asker sender = {}) : sender(std::move(sender)) {}

    void shakeOnce();
    void startBatch(int shakes);
    /// A failed shake ends the run.
    void noteResult(ShakeOutcome outcome);
    /// The last result has been seen: sends the batch's next shake, or ends the run. Does nothing while a shake is on
    /// its way.
    void proceed();
    void stop();

    bool isIdle() const { return !running; }
    bool isBatch() const { return running == ShakeType::Batch; }
    bool isSingle() const { return running == ShakeType::Single; }

private:
    void sendShakeMsg(ShakeType type);

    Asker sender;
    std::optional<ShakeType> running;
    int unsent = 0;
    int unanswered = 0;
};

}  // namespace ink
