#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace ink::sandbox {

class Sandbox;
class Session;

/// The stronghold that the veteran's gang holds, which brings its castellan and treasure guard.
inline constexpr int VETERAN_STRONGHOLD = 99;

/// Whether the veteran's gang holds its stronghold from the start; without it, the gang may fight the wrest war for
/// it, which its win makes the gang's.
struct StrongholdStart {
    explicit StrongholdStart(Sandbox&) {}
    bool veteranHoldsIt = true;
};

/// The city of the city war that the veteran's gang holds.
inline constexpr int VETERAN_CITY = 4;
/// The city that a scripted gang holds, unless `byCity` of `CityHolders` leaves it to its own army, whose soldiers
/// then defend it.
inline constexpr int HELD_CITY = 2;
/// A scripted gang that holds no city and has signed up for none: its chairman may sign up for any city that others
/// hold.
inline constexpr int CHALLENGER_GANG = 5;

/// Who holds each city of the city war, shared by every role: a gang id, or 0 for the city's own army.
struct CityHolders {
    explicit CityHolders(Sandbox& sandbox);
    std::map<int, int> byCity;

    /// The city that a gang holds; 0 for none.
    int cityOf(int gangId) const;
};

/// The phase of one of the session's wars on a single field, and for the treasure war the treasure that it is fought
/// for; and when its fight starts, which tells one war from the next.
struct FieldWarPhase {
    int state{};
    int treasure{};
    std::int64_t phaseEnds{};
    std::int64_t startsAt{};
};
FieldWarPhase treasureWarPhase(Session& session);
FieldWarPhase wrestWarPhase(Session& session);

/// A city's war that the session's gang fights, as the clock has it: its phase, the gang that attacks and the one
/// that holds the city (0 for its own army).
struct CityFight {
    int state{};
    int attacker{}, holder{};
    std::int64_t phaseEnds{};
};
std::optional<CityFight> cityFightOf(Session& session, int cityId);
/// Whether some gang's war on the city is being fought now, whoever asks.
bool cityWarUnderWay(Session& session, int cityId);

/// The percentage off the mall's and the seller's prices while the session's gang holds a city.
int cityDiscountOf(Session& session);

}  // namespace ink::sandbox
