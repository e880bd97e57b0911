#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The phase of a timed event, and how long it lasts.
struct EventCountdown {
    int state{};
    Countdown count_down;
};

enum WarState : int { WAR_NONE, WAR_APPLYING, WAR_READY, WAR_FIGHTING, WAR_ENDED };

/// The own gang's city war, with every city's sign-ups as the last query told them.
struct CityWarInfo : EventCountdown {
    /// The city that the own gang applied to attack; 0 for none.
    int apply_cityId{};
    /// The server's time that the query or the application carried.
    std::int64_t start_time{};
    std::vector<CityWarListOfCity> city_info;
    /// The city of the own gang's war once it gets ready, with its two sides.
    int city_id{};
    CityWarCamp attack, defence;
    /// The battlefield as the player joined it; nothing before.
    std::optional<CityWarSnapshot> joined;
    /// The city of that battlefield: its camps' flags tell of no other city.
    int joinedCity{};

    const CityWarListOfCity* findCity(int cityId) const;
};

/// The treasure war of the own gang.
struct TreasureWarInfo : EventCountdown {
    /// The treasure the gang holds, and the one it applied to attack; 0 for none.
    int treasure_id{}, apply_id{};
    /// Only when the message that made the record carried one.
    std::optional<WarOutcome> result;
    std::optional<SingleFieldSnapshot> joined;
};

/// The wrest war of the own gang.
struct WrestWarInfo : EventCountdown {
    std::optional<WarOutcome> result;
    std::optional<SingleFieldSnapshot> joined;
};

/// Nothing until the war's first query reply: no war and no cities. Like the city war's below, each outlasts a login of
/// the same role, so that the activity bar keeps the war's countdown until the query that follows the login replaces
/// the record; another role's login starts without one, as that role's gang is not this one.
inline auto& g_wrestWarInfo = runStore<std::optional<WrestWarInfo>>();
inline auto& g_treasureWarInfo = runStore<std::optional<TreasureWarInfo>>();
/// The city war's record outlasts a login of the same role: the query that follows it keeps the countdown of the last
/// ready or start notice, and tells the gang nothing it was told before. Another role's login starts without one, as
/// that role's gang is not this one.
inline auto& g_cityWarInfo = runStore<std::optional<CityWarInfo>>();

/// An application for a city's war, with the castellans' list that asked: a refusal that comes while the player waits
/// is told only over that list; one that comes after the wait gave up, only once that list has closed. The server
/// answers each one.
inline auto& cityWarApplications = roleStore<PendingRequestQueue<Asker>>();
/// An application for the wrest war's stronghold, with the world map that asked: a refusal is told only over that map,
/// not over where the player has gone since.
inline auto& wrestWarApplications = roleStore<PendingRequestQueue<Asker>>();
/// An application to attack a treasure, with the guard's panel that asked: the same as the stronghold's. No indicator
/// holds the panel, so the player may apply again before the answer comes.
inline auto& treasureWarApplications = roleStore<PendingRequestQueue<Asker>>();

/// Any war's record has changed.
inline Signal<> gangWarsChanged;

struct CityOwner {
    /// The small id of the world map's entry.
    int city_id{};
    /// The flag text of the gang that holds it.
    std::string totems;
};

/// Empty until the owners' reply has arrived.
inline auto& g_citysOwner = roleStore<std::vector<CityOwner>>();

/// The flag over a city on the world map; a city that the owners' list does not hold keeps the list as it is.
void setCityOwnerFlag(int cityId, const std::string& flag);

/// The city that the player's gang holds.
struct CityCaptureInfo {
    bool bHasCapture{};
    std::string sCityName;
    /// The percentage taken off the prices of the mall and the city's seller.
    int discount{};
};

inline auto& g_cityCaptureInfo = roleStore<CityCaptureInfo>();

/// Whether a gang is the player's own; none is while the player has no gang.
bool isOwnGang(int gangId);
/// A city of the city war by its name; empty for one that the rules lack.
std::string warCityName(int cityId);

/// A join of a city's war: the city, where the player asked for it, and when he stops waiting for its field.
struct CityWarJoinAsked {
    int city{};
    Asker asker;
    double deadline{};
};

/// The joins not answered yet, oldest first: a join sent again after its time-out is answered twice, and each answer
/// is its own request's, the field of its city, opened only where and while the player waits for it.
inline auto& cityWarJoins = roleStore<PendingRequestQueue<CityWarJoinAsked>>();
/// The join that the last answer was for; nothing for an answer that no join asked for.
inline auto& cityWarJoinAnswered = roleStore<std::optional<CityWarJoinAsked>>();

/// A join of the treasure war's field or the wrest war's: where the player asked for it, and when he stops waiting.
struct FieldJoinAsked {
    Asker asker;
    double deadline{};
};
/// The joins of each of the two not answered yet, oldest first, and the one that the last answer was for, as for the
/// city war's.
inline auto& treasureWarJoins = roleStore<PendingRequestQueue<FieldJoinAsked>>();
inline auto& treasureWarJoinAnswered = roleStore<std::optional<FieldJoinAsked>>();
inline auto& wrestWarJoins = roleStore<PendingRequestQueue<FieldJoinAsked>>();
inline auto& wrestWarJoinAnswered = roleStore<std::optional<FieldJoinAsked>>();

/// Asks to join a city's war from `asker`; the city asked for is the one whose field the reply builds. False, and
/// nothing is sent, while the last join waits for its answer.
bool joinCityWar(int cityId, Asker asker = {});

/// The discount that holding a city gives.
inline constexpr int CITY_CAPTURE_DISCOUNT = 5;

}  // namespace ink
