/*
 * Reads members of a JSON value without throwing, and gives an empty result for what does not fit.
 * Number reading runs through `numberOf`, which hands text on to `decimal`; the member readers
 * first make sure that they hold an object. `parseObject` gives the root that the others take.
 */
#include "game/state/LenientJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace ink::lenient {

std::optional<int> decimal(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "2147483648" gives a range error, while "12a" parses as 12 but stops
    // before the letter.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> numberOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // `is_number_integer` holds for unsigned values too. Those are read as unsigned, since one
        // above the signed 64-bit range would turn negative.
        if (value.is_number_unsigned()) {
            const auto whole = value.get<std::uint64_t>();
            if (whole > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(whole);
        }
        const auto whole = value.get<std::int64_t>();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(whole);
    }
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // 3.0 reads as 3, and 3.5 as nothing. The range is tested before the cast, which is
        // undefined for a double that does not fit.
        if (!std::isfinite(real) || real != std::floor(real) || std::abs(real) > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(real);
    }
    if (value.is_string()) return decimal(value.get_ref<const std::string&>());
    return std::nullopt;
}

int number(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return 0;
    const auto found = object.find(name);
    return found == object.end() ? 0 : numberOf(*found).value_or(0);
}

std::string text(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string shown(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_unsigned()) return std::to_string(found->get<std::uint64_t>());
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    if (found->is_number_float()) return fmt::format("{}", found->get<double>());
    return {};
}

// The pointer leads into `object` and must not outlive it, so a temporary must not be passed here.
const nlohmann::json* member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    if (found == object.end() || !(found->is_object() || found->is_array())) return nullptr;
    return &*found;
}

std::optional<nlohmann::json> parseObject(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either.
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    return root;
}

}  // namespace ink::lenient
