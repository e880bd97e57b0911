/*
 * Turns days, places and claim statuses of the ranking activity into reward bands, claim states
 * and display texts. A place leads to a band through rewardBand, and bandRewardRank leads from a
 * band back to its last place, so both must keep the same limits. dayWindow gives the span in
 * seconds that dayWindowText prints in local time. No state is kept between calls.
 */
#include "game/formulas/rankActivity.h"

#include <algorithm>
#include <array>

#include "game/formulas/Formatting.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_xinfa.h"
#include "platform/base/LocalTime.h"

namespace ink {
namespace {

constexpr int TOP_OF_BAND_FOUR = 10;

}  // namespace

std::optional<int> rewardBand(int place) {
    if (place < 1 || place > RANK_ACTIVITY_LAST_PLACE) return std::nullopt;
    // The first three places are their own bands; after that 4 and 10 both give band 4, and 11
    // gives band 5.
    if (place <= 3) return place;
    return place <= TOP_OF_BAND_FOUR ? 4 : 5;
}

int bandRewardRank(int band) {
    constexpr std::array RANKS{1, 2, 3, TOP_OF_BAND_FOUR, RANK_ACTIVITY_LAST_PLACE};
    // Clamping keeps the index inside the array: band 0 reads as 1, and band 9 as 5, which gives
    // place 200.
    return RANKS.at(static_cast<std::size_t>(std::clamp(band, 1, 5) - 1));
}

DayClaim dayClaim(int day, int currentDay, int place, std::int8_t status) {
    // The order of the tests decides the answer: a day that is not over wins over any place or
    // status, and a missing place wins over a claimed status.
    if (day >= currentDay) return DayClaim::NotOver;
    if (place <= 0) return DayClaim::NotPlaced;
    if (status != 0) return DayClaim::Claimed;
    // A place beyond the last band, such as 250, has no reward and counts as not placed.
    return rewardBand(place) ? DayClaim::Claimable : DayClaim::NotPlaced;
}

bool showsClaimMark(int day, int currentDay, int place, std::int8_t status) {
    return status == 0 && place >= 1 && place <= RANK_ACTIVITY_LAST_PLACE && day != currentDay;
}

DayWindow dayWindow(std::int64_t start, int day) {
    // Days count from 1, so day 3 begins 172800 seconds after the start. A window's end is the
    // beginning of the next day's.
    const std::int64_t begin = start + SECONDS_PER_DAY * (day - 1);
    return {begin, begin + SECONDS_PER_DAY};
}

std::string dayWindowText(const std::string& pattern, const DayWindow& window) {
    const auto field = [](std::int64_t time, std::string_view part) { return TextValue(formatLocalTime(time, part)); };
    // Values are matched to placeholders by position, so this order must stay as it is.
    return fillPlaceholders(pattern, {field(window.begin, "%Y"), field(window.begin, "%-m"), field(window.begin, "%-d"),
                                      field(window.begin, "%H:%M"), field(window.end, "%Y"), field(window.end, "%-m"),
                                      field(window.end, "%-d"), field(window.end, "%H:%M")});
}

std::string rankValueText(const RankActivityPlayer& player, int type) {
    const auto blankThen = [](std::string_view key, std::int64_t value) {
        return joinWords({commonText(key), " ", std::to_string(value)});
    };
    switch (type) {
        case RANK_LVL: return blankThen("common.text.level", player.lvl);
        case RANK_INNERFORCE: {
            return joinWords(
                {commonText("common.text.innerforce"), " ", innerForceStageText(player.innerRound, player.innerLvl)});
        }
        case RANK_CULTURE: return blankThen("OPEN_SERVER_RANK_TYPE_3", player.culture_exp);
        case RANK_PET: return blankThen("OPEN_SERVER_RANK_TYPE_4", player.pet_lvl);
        case RANK_XINFA:
            // The player's value is compared with each method's rank, not with the table's key, so
            // the rows are searched in turn and the first match gives the name.
            for (const auto& [id, method] : *g_xinfa) {
                if (method.rank == player.max_xinfa_id)
                    return joinWords({method.name, " ", commonText("innerforce.text.chong", player.xinfa_lvl)});
            }
            return {};
        case RANK_MERIDIAN: return blankThen("OPEN_SERVER_RANK_TYPE_6", player.ant);
        case RANK_HERO:
            // Only the highest colour owned is shown: 2 red and 5 purple heroes give the text for
            // 2 red. Orange is the fallback, even with a count of 0.
            if (player.red_hero_num > 0) return commonText("OPEN_SERVER_RANK_TYPE_9", player.red_hero_num);
            if (player.purple_hero_num > 0) return commonText("OPEN_SERVER_RANK_TYPE_7", player.purple_hero_num);
            return commonText("OPEN_SERVER_RANK_TYPE_8", player.orange_hero_num);
        default: return {};
    }
}

/// The time left itself, as hh:mm:ss, whatever the device's time zone: the time left less eight hours read as a local
/// time of day would be right only on a device eight hours east of Greenwich. A day's window is never longer than a
/// day, so there the two texts agree.
std::string timeLeftText(std::int64_t end, std::int64_t now) {
    // An end already past gives a negative difference, which is raised to 0.
    return dateFormate(std::max<std::int64_t>(0, end - now));
}

}  // namespace ink
