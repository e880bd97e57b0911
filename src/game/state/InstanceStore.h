#pragma once

#include <optional>
#include <vector>

#include "game/formulas/instanceCosts.h"
#include "game/protocol/InstanceRecords.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The opponent of a story instance that a request named.
struct AskedOpponent {
    int instanceId{}, npcId{};
    bool operator==(const AskedOpponent&) const = default;
};

/// Asks for the fight, unless the last one was asked for a moment ago; tells whether it did.
bool requestStoryFight(int instanceId, int npcId, bool isPaid);
/// Books the answer to the oldest fight not answered yet; false, booking nothing, when no fight was asked for.
bool bookStoryFight(InstanceFightResult result);
/// The report of the last story fight, and the opponent that its request named; raised when one has been fought.
inline auto& storyFightReport = roleStore<std::optional<ReportID>>();
inline auto& storyFightOf = roleStore<std::optional<AskedOpponent>>();
inline Signal<> storyFought;
inline constexpr double STRATEGY_TIMEOUT = 15;
/// Asks how other players beat an opponent of a story instance; false, sending nothing, while the last ask waits.
bool askStoryStrategies(int instanceId, int npcId);
/// How other players beat the opponent whose answer came last; the answers carry no names, so each is the answer to
/// the oldest ask not answered yet.
inline auto& storyStrategies = roleStore<std::vector<StrategyEntry>>();
inline auto& storyStrategiesOf = roleStore<std::optional<AskedOpponent>>();
inline Signal<> storyStrategiesArrived;
/// Books the answer to the oldest ask; false, booking nothing, when nothing was asked.
bool bookStoryStrategies(const std::vector<StrategyEntry>& players);

/// The hang-up that the server reported at login, until a screen has resumed it.
inline auto& loginHangUpResult = roleStore<std::optional<HangUpLoginState>>();
/// The runs of the last series that arrived.
inline auto& loginHangUpData = roleStore<std::vector<HangUpRewardRound>>();
/// The instance last hung up, or resumed, since the login. Runs that are reported before there is one are old: the
/// role's record includes their gains.
inline auto& hungUpInstance = roleStore<std::optional<int>>();
/// Asks, for the screen `asker`, to hang up `count` runs of the story instance, whose runs the role is then credited
/// with.
void requestHangUp(Owner& asker, int instanceId, int count);
/// The screens whose starts wait for their answers, oldest first: a start answered after its screen closed tells the
/// screen opened since of nothing.
inline auto& hangUpStartsAsked = roleStore<PendingRequestQueue<Asker>>();

/// The hang-up under way as the server last told of it: its gains so far and the seconds it has left.
struct StoryHangUp {
    std::int64_t money{}, exp{};
    int restTime{};
};
inline auto& storyHangUp = roleStore<StoryHangUp>();
/// The answer to a start, for the screen that asked; the gains go back to none when it has started.
inline Signal<HangUpStart, const Asker&> storyHangUpStarted;
/// A run is done: the gains and the time left are the server's.
inline Signal<> storyHangUpRan;
/// The screens whose accelerations wait for their answers, oldest first. An answer that nobody asked for books
/// nothing: it neither spends gold nor brings gains.
inline auto& hangUpAccelerationsAsked = roleStore<PendingRequestQueue<Asker>>();
/// Asks, for the screen `asker`, to finish the hang-up at once; the answer waits `timeout` seconds for.
void accelerateHangUp(Owner& asker, double timeout);
/// The answer to the acceleration, for the screen that asked, and whether the player still waited for it; when it is
/// done, its gains are in.
inline Signal<HangUpAcceleration, const Asker&, bool> storyHangUpFinished;
/// A series of finished runs has come.
inline Signal<const std::vector<HangUpRewardRound>&> storyHangUpRunsCame;

}  // namespace ink
