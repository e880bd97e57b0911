/*
 * Turns the announcements' JSON into entries, and keeps the discount factors by which gold prices
 * are multiplied.
 */
#include "game/state/EventStore.h"

#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"

namespace ink {
namespace {

// A member that is absent or not a string gives an empty text, so one odd entry does not cost the
// whole list.
std::string textOf(const nlohmann::json& entry, const char* name) {
    const auto member = entry.find(name);
    return member != entry.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

std::optional<std::vector<NoticeEntry>> parseAnnouncements(std::string_view json) {
    // With exceptions off, broken text becomes a discarded value that contains no list, and the
    // check below returns nothing.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const nlohmann::json::json_pointer list("/content/content");
    if (!root.contains(list) || !root[list].is_array()) return std::nullopt;

    std::vector<NoticeEntry> entries;
    for (const auto& entry : root[list]) {
        entries.push_back({textOf(entry, "title"), textOf(entry, "content"), textOf(entry, "link_url")});
    }
    return entries;
}

void storeDiscountEvent(const DiscountEvent& event) {
    g_discountsData = event;
    if (event.discounts.empty() || event.start_time >= Clock::seconds()) return;
    // Cleared first, so that a type the new event leaves out returns to a factor of 1; a
    // gold_discount of 80 becomes 0.8.
    g_discountPrice.clear();
    for (const Discount& discount : event.discounts) g_discountPrice[discount.type] = discount.gold_discount / 100.0;
}

double priceFactor(DiscountType type) {
    const auto found = g_discountPrice.find(type);
    return found == g_discountPrice.end() ? 1 : found->second;
}

}  // namespace ink
