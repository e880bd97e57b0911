#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ink::sandbox {

class Session;
struct ScriptedPlayer;

/// What the fields of the gang wars share: the treasure and wrest wars' field and the city war's.
namespace fieldwar {

/// 6: the war of the day is over, and its field takes no one any more.
enum : std::int8_t { JOINED = 0, NOT_OPEN = 1, NO_MORE_TODAY = 6, CITY_WAR_STARTED = 14 };
/// The phases of a war, as the client numbers them.
enum WarPhase : int { WAR_APPLYING = 1, WAR_READY, WAR_FIGHTING, WAR_ENDED };
constexpr int REVIVALS = 3;
/// How often a field changes while the player is on it.
constexpr double BEAT_SECONDS = 3;
/// The life that a won fight leaves a fighter, in percent.
constexpr int LIFE_AFTER_A_WIN = 40;
/// A gang of few scripted members brings hired swords, so that both camps are manned: the attackers the first half
/// of them, the defence the second.
constexpr std::size_t SWORDS_A_CAMP = 3;

/// The scripted players of a gang who stand on a field, at most that many, with hired swords where it has too few.
std::vector<const ScriptedPlayer*> fieldedOf(Session& session, int gangId, std::size_t most, bool attacks,
                                             std::size_t swordsAtLeast);

}  // namespace fieldwar
}  // namespace ink::sandbox
