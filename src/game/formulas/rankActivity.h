#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The rules of the ranking activity of a new server: a day per measure, rewards by the band of a place.
namespace ink {

struct RankActivityPlayer;

inline constexpr int RANK_ACTIVITY_LAST_PLACE = 200;
inline constexpr std::int64_t SECONDS_PER_DAY = 86400;

/// 1, 2 and 3 for the first three places, 4 for places 4 to 10, 5 for 11 to 200; nothing for any other place.
std::optional<int> rewardBand(int place);
/// The place whose reward row a band shows: 1, 2, 3, 10 or 200.
int bandRewardRank(int band);

enum class DayClaim {
    /// A past day that the player did not place in, or placed too low.
    NotPlaced,
    Claimed,
    Claimable,
    /// The day runs or is still to come: nothing is claimed.
    NotOver,
};

DayClaim dayClaim(int day, int currentDay, int place, std::int8_t status);
/// Whether a day's button carries the mark of a reward waiting.
bool showsClaimMark(int day, int currentDay, int place, std::int8_t status);

struct DayWindow {
    std::int64_t begin{}, end{};
};

DayWindow dayWindow(std::int64_t start, int day);

/// The date-range text: the placeholders 0 to 3 take the local year, month, day and "hh:mm" of the beginning, 4 to 7
/// those of the end, wherever they stand.
std::string dayWindowText(const std::string& pattern, const DayWindow& window);

/// The time left to `end` at `now`, both in seconds since 1970: "hh:mm:ss", and "00:00:00" once it is over.
std::string timeLeftText(std::int64_t end, std::int64_t now);

/// What a ranked player is ranked by on a day of that type, in the game's words; empty for a heart method that the
/// table lacks, and for a type that it does not know.
std::string rankValueText(const RankActivityPlayer& player, int type);

}  // namespace ink
