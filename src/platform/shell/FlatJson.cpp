#include "platform/shell/FlatJson.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ink {
namespace {

using nlohmann::json;

json parseDocument(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        throw std::runtime_error(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const json::out_of_range&) {
        throw std::runtime_error("a number is out of range");
    }
}

JsonScalar scalarOf(const std::string& key, const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return value.get<double>();
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    throw std::runtime_error(fmt::format("\"{}\" is no text, number or boolean", key));
}

}  // namespace

FlatJson parseFlatJson(std::string_view text) {
    const json document = parseDocument(text);
    if (!document.is_object()) throw std::runtime_error("not a JSON object");

    FlatJson members;
    for (const auto& [key, value] : document.items()) members.emplace(key, scalarOf(key, value));
    return members;
}

std::string printFlatJson(const FlatJson& members) {
    json document = json::object();
    for (const auto& [key, value] : members) {
        json& member = document[key];
        std::visit([&member](const auto& scalar) { member = scalar; }, value);
    }
    // A name that a server cut inside a character must not cost the whole file.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace ink
