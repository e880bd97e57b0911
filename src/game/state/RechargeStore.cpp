#include "game/state/RechargeStore.h"

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

int integerOf(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end()) return 0;
    if (member->is_number()) return floorToInt(member->get<double>());
    if (!member->is_string()) return 0;
    const auto number = parseInteger(member->get_ref<const std::string&>());
    return number ? floorToInt(static_cast<double>(*number)) : 0;
}

std::string textOf(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

const nlohmann::json& arrayOf(const nlohmann::json& object, const char* name) {
    static const nlohmann::json NONE = nlohmann::json::array();
    const auto member = object.find(name);
    return member != object.end() && member->is_array() ? *member : NONE;
}

}  // namespace

std::optional<PaymentActivityInfo> parsePaymentActivity(std::string_view json) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;

    PaymentActivityInfo info{.begin_time = textOf(root, "begin_time"), .end_time = textOf(root, "end_time")};
    for (const auto& entry : arrayOf(root, "rewards")) {
        if (!entry.is_object()) continue;
        PaymentReward offer{.charge_golden = integerOf(entry, "charge_golden"),
                            .gold = integerOf(entry, "gold"),
                            .money = integerOf(entry, "money"),
                            .prestige = integerOf(entry, "prestige"),
                            .ratio = integerOf(entry, "ratio")};
        for (const auto& item : arrayOf(entry, "items")) {
            if (!item.is_object()) continue;
            offer.items.push_back({integerOf(item, "id"), integerOf(item, "count"), integerOf(item, "quality")});
        }
        // A later offer for the same package replaces an earlier one.
        info.rewards.insert_or_assign(offer.charge_golden, std::move(offer));
    }
    return info;
}

}  // namespace ink
