#include "game/state/RechargeStore.h"

#include <nlohmann/json.hpp>

#include "game/state/LenientJson.h"

namespace ink {
namespace {

/// The array a member holds; empty when it holds anything else.
const nlohmann::json& arrayOf(const nlohmann::json& object, const char* name) {
    static const nlohmann::json NONE = nlohmann::json::array();
    const nlohmann::json* found = lenient::member(object, name);
    return found && found->is_array() ? *found : NONE;
}

}  // namespace

std::optional<PaymentActivityInfo> parsePaymentActivity(std::string_view json) {
    const auto root = lenient::parseObject(json);
    if (!root) return std::nullopt;

    PaymentActivityInfo info{.begin_time = lenient::text(*root, "begin_time"),
                             .end_time = lenient::text(*root, "end_time")};
    for (const auto& entry : arrayOf(*root, "rewards")) {
        if (!entry.is_object()) continue;
        const nlohmann::json& items = arrayOf(entry, "items");
        // The offer tells no count of its own: it grants every item that it lists.
        PaymentReward offer{.charge_golden = lenient::number(entry, "charge_golden"),
                            .gold = lenient::number(entry, "gold"),
                            .money = lenient::number(entry, "money"),
                            .prestige = lenient::number(entry, "prestige"),
                            .ratio = lenient::number(entry, "ratio"),
                            .count = static_cast<int>(items.size())};
        for (const auto& item : items) {
            if (!item.is_object()) continue;
            offer.items.push_back(
                {lenient::number(item, "id"), lenient::number(item, "count"), lenient::number(item, "quality")});
        }
        // A later offer for the same package replaces an earlier one.
        info.rewards.insert_or_assign(offer.charge_golden, std::move(offer));
    }
    return info;
}

}  // namespace ink
