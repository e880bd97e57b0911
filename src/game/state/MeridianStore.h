#pragma once

#include <deque>
#include <optional>

#include "game/formulas/Attributes.h"
#include "game/formulas/meridians.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "game/state/Asker.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Those of the hero that was asked for last.
inline auto& meridians = roleStore<MeridianState>();
inline Signal<> meridiansChanged;

/// A point raise as the popup showed it: the reply applies these values, whatever was shown since.
struct PointRaise {
    int heroId{}, meridianId{}, pointId{};
    int level{};
    int attribute{};
    double value{}, nextValue{};
    int cost{};
    /// The meridian tab that asked: the raise is celebrated there only, not on a tab opened since.
    Asker asker;
};

struct MeridianReset {
    int heroId{}, meridianId{};
    double cost{};
};

struct MeridianActivation {
    int heroId{}, meridianId{};
};

/// Requests whose replies name neither hero nor meridian, oldest first: each reply answers the front one.
struct MeridianRequests {
    /// The heroes asked for; the state that comes next is the front one's.
    std::deque<int> infos;
    std::deque<PointRaise> raises;
    std::deque<MeridianReset> resets;
    std::deque<MeridianActivation> activations;
    /// The hero whose state `meridians` holds; nothing before the first state.
    std::optional<int> heldHero;
    /// The hero that the tab shows, asked for last.
    std::optional<int> currentHero;
};

inline auto& meridianRequests = roleStore<MeridianRequests>();

/// What a booked reply tells the screens, when it has changed the state that they show.
enum class MeridianEvent {
    /// A point rose; `openedThrough` when it was the end point's first level.
    Raised,
    Reset,
};

struct MeridianChange {
    MeridianEvent event{};
    int meridianId{}, pointId{};
    bool openedThrough = false;
    /// Raised: the tab that asked for it.
    Asker asker;
};

inline Signal<MeridianChange> meridianChanged;

/// Meridians 1 to 3 are open to all; a higher one once it is listed.
bool isMeridianActivated(int meridianId);
/// 0 for a point that is not listed.
int getPointLevel(int meridianId, int pointId);
bool isPointActivate(int meridianId, int pointId);
MeridianPointLevels meridianPointLevels(int meridianId);
/// Whether one point of the list is open, or the list holds 0.
bool checkPrePoint(const std::vector<int>& pre, int meridianId);
/// Whether a listed point has a level: only then is there anything to reset or to sum.
bool isHeroMeridianCanReset(int meridianId);
/// The bonuses of one listed meridian, the through bonus included.
AttrMap calculateSingleMerdianAddAttr(int meridianId);
/// The hero's level in the roster; 1 when he is not there.
int meridianHeroLevel(int heroId);

/// Makes the hero the current one and asks for his meridians.
void requestHeroMeridianInfo(int heroId);
void requestPointRaise(const PointRaise& raise);
void requestMeridianReset(const MeridianReset& reset);
void requestMeridianActivation(const MeridianActivation& activation);

void bookMeridianInfo(const Packet_s2c_HeroMeridianInfo& reply);
void bookPointRaise(const Packet_s2c_HeroMeridianUpdate& reply);
void bookMeridianReset(const Packet_s2c_HeroMeridianReset& reply);
void bookMeridianActivation(const Packet_s2c_HeroMeridianActive& reply);

}  // namespace ink
