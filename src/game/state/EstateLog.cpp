#include "game/state/EstateLog.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "game/formulas/Formatting.h"
#include "game/state/EstateHallStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "platform/base/LocalTime.h"

namespace ink {

namespace {

/// The text of each kind of entry; kind 9 has none.
constexpr const char* EVENT_KEYS[] = {
    "EVENT_TYPE_TRAIN_START",
    "EVENT_TYPE_TRAIN_STOP",
    "EVENT_TYPE_GET_RES",
    "EVENT_TYPE_FILCH_RES",
    "EVENT_TYPE_BEFILCHED_RES",
    "EVENT_TYPE_BUILD_ITEM",
    "EVENT_TYPE_FOUND",
    "EVENT_TYPE_RAID",
    "EVENT_TYPE_BERAIDED",
    nullptr,
    "EVENT_TYPE_BETRANS",
    "EVENT_TYPE_TRANS",
    "EVENT_TYPE_ACCELERATE",
    "EVENT_TYPE_SELF_REWARD",
    "EVENT_TYPE_SELF_REWARD_VISITOR",
    "EVENT_TYPE_CHAMBERLAIN_REWARD",
    "EVENT_TYPE_MONK_REWARD",
    "EVENT_TYPE_GUARDIAN_REWARD",
    "EVENT_TYPE_RAID_GUARD_SELF",
    "EVENT_TYPE_FILCH_GUARD_SELF",
    "EVENT_TYPE_FILCH_GUARD_TARGET",
    "EVENT_TYPE_RAID_GUARD_TARGET",
    "EVENT_TYPE_FILCH_FIGHT_FAILED",
    "EVENT_TYPE_CHAMBERLAIN_REWARD_ZERO",
    "EVENT_TYPE_MANAGE_MANAGER",
    "EVENT_TYPE_MANAGE_MANAGED",
    "EVENT_TYPE_MANAGE_CLEANER",
    "EVENT_TYPE_MANAGE_CLEANED",
    "EVENT_TYPE_BOOTH_CREATE",
    "EVENT_TYPE_BOOTH_FORCEREMOVER",
    "EVENT_TYPE_BOOTH_FORCEREMOVED",
    "EVENT_TYPE_BOOTH_REMOVE",
    "EVENT_TYPE_BOOTH_REMOVED",
    "EVENT_TYPE_BOOTH_CLEAN",
};
constexpr int FOUND = 6;

std::optional<int> numberIn(std::string_view text) {
    int number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A value as it is shown, by its kind: an item, a text before its "*", booth goods, or the value itself. An id that
/// the tables lack shows as it stands.
std::string shownValue(std::string_view kind, std::string_view value) {
    const std::optional<int> id = numberIn(value);
    if (kind == "1" && id) {
        if (const ItemConfig* item = g_items->find(*id)) return item->itemName;
    } else if (kind == "3") {
        return std::string(value.substr(0, value.find('*')));
    } else if (kind == "4" && id) {
        if (const BoothGoodsConfig* goods = g_XmlEstate->boothsItem.find(*id)) return goods->name;
    }
    return std::string(value);
}

/// Fills "#1#", "#2#" and so on in one pass, so that a value is never read as a slot. Slots without a value stay.
std::string fillSlots(std::string_view text, const std::map<int, std::string>& values) {
    std::string filled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('#', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('#', open + 1);
        if (close == std::string_view::npos) break;
        const std::optional<int> slot = numberIn(text.substr(open + 1, close - open - 1));
        const auto value = slot ? values.find(*slot) : values.end();
        if (value == values.end()) {
            filled += text.substr(at, close - at);
            at = close;
            continue;
        }
        filled += text.substr(at, open - at);
        filled += value->second;
        at = close + 1;
    }
    filled += text.substr(std::min(at, text.size()));
    return filled;
}

}  // namespace

std::vector<const EstateEvent*> eventsNewestFirst() {
    std::vector<const EstateEvent*> events;
    events.reserve(estateEvents.size());
    for (const EstateEvent& event : estateEvents) events.push_back(&event);
    std::ranges::stable_sort(events, std::greater{}, &EstateEvent::eventTime);
    return events;
}

std::string eventLine(const EstateEvent& event) {
    const bool known = event.event_type >= 0 && event.event_type < static_cast<int>(std::size(EVENT_KEYS)) &&
                       EVENT_KEYS[event.event_type] != nullptr;
    // A kind without a text shows its time alone, not the word that stands in for a missing text.
    const std::string text = known ? commonText(EVENT_KEYS[event.event_type]) : std::string();

    // A separator at the end closes the last piece and opens no empty one.
    const std::vector<std::string> pieces = compomentsSepByString(event.param_string, "|");
    std::map<int, std::string> values;
    // An unpaired last piece is left out.
    for (std::size_t pair = 0; pair + 1 < pieces.size(); pair += 2) {
        const int slot = static_cast<int>(pair / 2) + 1;
        std::string shown = shownValue(pieces[pair], pieces[pair + 1]);
        if (event.event_type == FOUND && slot == 2) shown.insert(0, commonText("dig.label.quality"));
        values[slot] = std::move(shown);
    }
    return formatLocalTime(event.eventTime, "%Y-%m-%d %H:%M:%S") + "  " + fillSlots(text, values);
}

}  // namespace ink
