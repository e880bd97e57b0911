#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/formulas/innerForce.h"
#include "game/protocol/protocol_c2s_innerforce.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The most practices of one batch.
inline constexpr int MAX_COUNT_MEDICINE = 999;
inline constexpr int MAX_COUNT_GOLD = 99;
/// A practice shows the busy indicator this long.
inline constexpr double PRACTICE_TIMEOUT = 5;

/// A practice sent, and the tab or popup that sent it, which alone tells what it gave: none for one sent another way.
struct PracticeAsked {
    Packet_C2S_PracticeInnerForce request;
    std::optional<Asker> asker;
};

struct InnerForceState {
    /// Gold practices made so far, as the server counts them; they set the next price. Unsigned on the wire. It is
    /// not cleared at login: every visit to the tab asks again.
    std::int64_t times = 0;
    /// The quality tier of the level last drawn; nothing before the first picture.
    std::optional<int> lastPin;
};
inline auto& innerForce = runStore<InnerForceState>();
/// The practices sent and not answered yet. A practice sent again after the busy indicator's time-out is answered
/// too: each answer books its own. They go with each login, as no answer to the last connection's comes on the next:
/// one left there would take the answer to the first practice sent after it, and tell it by the wrong screen.
inline auto& practicesSent = roleStore<PendingRequestQueue<PracticeAsked>>();

/// What a practice that the server has granted brought.
struct PracticeOutcome {
    PracticeKind kind = PracticeKind::Pills;
    int count{};
    int crits{};
    /// Experience, with the whole need of every level passed.
    double gain{};
    bool levelChanged{};
    /// Whether it is told: while the player waits for it, or, once the wait gave up, after the tab or popup that sent
    /// it has closed; over that one still open it is told to nobody, the player having gone on.
    bool told{};
};
inline Signal<const PracticeOutcome&> innerForcePractised;

enum class InnerForceEvent {
    /// The inner force has just been started, at its first level.
    Opened,
    NewRound,
    /// The gold practices made have arrived.
    CountArrived,
};
inline Signal<InnerForceEvent> innerForceChanged;

/// The lead hero's growth per level and base values, with its inner force and the pills that it has used.
InnerForceAttributes getInnerForcePropertySumValue();

/// The experience that a level of the current round needs to reach the next one; 0 without a row.
int getNeedExperienceFromXML(int level);
/// What the levels from `originLevel` up to the one below `newLevel` need, all together.
double getNeedInnerForceExperiencebyLevel(int originLevel, int newLevel);

/// The gold for `count` practices from the next one on.
double goldPracticeTotal(std::int64_t count);
/// As many gold practices as the role can pay for, at most a batch.
int mostAffordableGoldPractices();
/// Practices that the held pills allow, at most a batch.
int mostPillPractices();
/// Whether the lead role's VIP level allows practising with gold.
bool isFunctionOpenByVipLevel(int vipLevel);

/// Why `count` practices of this kind cannot be made now: the key of the tip. Nothing when they can.
std::optional<std::string_view> practiceRefusal(PracticeKind kind, int count);

}  // namespace ink
