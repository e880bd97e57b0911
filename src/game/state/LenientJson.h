#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Readers of the server's JSON that never throw: what is missing or of another type reads as empty. Include this
/// only in a source file; the JSON header is heavy.
namespace ink::lenient {

/// A whole number in decimal digits, with an optional minus sign, that fits an int.
std::optional<int> decimal(std::string_view text);

/// A member that is a whole number, or decimal text; 0 otherwise.
int number(const nlohmann::json& object, const char* name);
/// The same for a value itself.
std::optional<int> numberOf(const nlohmann::json& value);
/// A member that is text; empty otherwise.
std::string text(const nlohmann::json& object, const char* name);
/// A member as a label writes it: text as it stands, a number in decimal; empty otherwise.
std::string shown(const nlohmann::json& object, const char* name);
/// A member that is an object or an array, or null.
const nlohmann::json* member(const nlohmann::json& object, const char* name);

/// Nothing unless the text is a JSON object.
std::optional<nlohmann::json> parseObject(std::string_view json);

}  // namespace ink::lenient
