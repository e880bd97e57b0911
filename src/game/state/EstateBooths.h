#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "platform/base/Color.h"

namespace ink {

struct BoothGoodsConfig;

/// Which of the booths at one place a search takes, where the notice cannot tell the estates apart.
enum class BoothChoice {
    First,
    /// One that still sells: the notice ends a selling booth.
    Standing,
    /// One that has ended and left its litter: the notice clears it. One already cleared has none.
    Ended,
};

/// The booth at that place. Places repeat from one estate to the next, so the player's own booths are told apart by
/// their host wherever the message or the request names it. Null when there is none.
EstateBoothInfo* findBooth(std::vector<EstateBoothInfo>& booths, std::int8_t boothID,
                           std::optional<std::int64_t> host = std::nullopt, BoothChoice choice = BoothChoice::First);

/// Takes the place of the booth there, or joins the list. Stamps its selling time as received now. In the player's own
/// list the booth's host tells one estate's place from another's.
void putBooth(std::vector<EstateBoothInfo>& booths, EstateBoothInfo booth, bool byHost = false);

/// Stamps booths that have just arrived.
void stampBooths(std::vector<EstateBoothInfo>& booths);

/// Null for goods that the table lacks.
const BoothGoodsConfig* boothGoods(int itemType);

/// What an estate's booth or odd job hands the player.
struct EstateGains {
    double money{}, exp{}, gold{}, prestige{}, xiuwei{};
};

/// Hands the player the gains times the ratio, with a tip for each: `words` puts the amount and its unit's text. No
/// `words`, no tips: for gains answered after the player gave up waiting for them. A share that comes to less than one
/// goes untold unless `tellsShareBelowOne`, as an odd job tells of each kind of its reward row.
void giveEstateGains(const EstateGains& gains, double ratio,
                     const std::function<std::string(double amount, const std::string& unit)>& words,
                     bool tellsShareBelowOne = false);

/// Hands the player the goods' rewards times the ratio, with a tip for each unless `tipped` is false: an answer that
/// comes once the player gave up waiting books them without a word over wherever he went.
void giveBoothRewards(int itemType, double ratio, bool tipped = true);

/// The estate table's text for an answer code: the refusal to show.
std::string estateResultText(EstateResult result);
void tipEstateResult(EstateResult result, Color color = Color::YELLOW);

/// How a booth of that owner's hero sells.
int sellerAnimation(int heroID);

}  // namespace ink
