#pragma once

#include <optional>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"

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
/// The ids of the rewards being claimed: the reply names none, and the server answers in order, so a reply that comes
/// after its time-out still books the reward that it answers and not one claimed since.
inline auto& pendingShakeClaims = roleStore<PendingRequestQueue<int>>();
/// What the last shake brought.
inline auto& lastShakeReward = roleStore<ShakeReward>();

/// The next reply with the shake activity's information opens its screen.
inline auto& g_bShowShake = roleStore<bool>();

/// The gold that a shake costs without a card.
double shakePrice();
/// It is unclaimed, and all its words are collected.
bool canExchange(const IconReward& reward);
bool canExchangeAny();

/// Sends the shakes that the player has asked for. A batch's shakes are counted off as they are sent, one at a time, so
/// no order of replies, reveals and page switches can pay for more than were chosen.
class ShakeRun {
public:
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

private:
    void sendShakeMsg(ShakeType type);

    std::optional<ShakeType> running;
    int unsent = 0;
    int unanswered = 0;
};

}  // namespace ink
