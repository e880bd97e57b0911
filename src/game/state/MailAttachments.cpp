/*
 * Turns a mail's JSON reward text into the rows that the mailbox shows. Currencies come first, in
 * the order of their table, then items fill the room left up to the cap.
 */
#include "game/state/MailAttachments.h"

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

struct Currency {
    const char* key;
    int icon;
    std::string_view textKey;
};

// These literals live as long as the program, so the text key in a returned attachment stays
// valid.
constexpr Currency CURRENCIES[] = {
    {"gold", 400236, "common.label.gold"},
    {"money", 1180004, "common.label.money"},
    {"xiuwei", 1180136, "xinfa.label.xiuwei"},
    {"championScore", 1180578, "ASSET_CHAMPION_SCORE"},
    {"promotionScore", 1180579, "ASSET_CHAMPION_SUPREME_SCORE"},
};

int integerOf(const nlohmann::json& value) {
    return value.is_number() ? floorToInt(value.get<double>()) : 0;
}

}  // namespace

std::vector<MailAttachment> parseMailReward(std::string_view reward) {
    // With exceptions off, malformed text gives a discarded value, which is no object and ends in
    // an empty list.
    auto object = nlohmann::json::parse(reward, nullptr, false);
    if (!object.is_object()) return {};

    std::vector<MailAttachment> shown;
    for (const Currency& currency : CURRENCIES) {
        // A missing key reads as null and is skipped; an amount of 0 is still shown.
        const auto& amount = object[currency.key];
        if (amount.is_number()) shown.push_back({currency.icon, 0, integerOf(amount), currency.textKey});
    }
    for (const auto& item : object["items"]) {
        // With two currencies shown, five items fit.
        if (shown.size() == MAX_SHOWN_ATTACHMENTS) break;
        if (!item.is_array() || item.size() < 3) continue;
        shown.push_back({.modelId = integerOf(item[0]), .quality = integerOf(item[1]), .count = integerOf(item[2])});
    }
    return shown;
}

}  // namespace ink
