#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ink {

using JsonScalar = std::variant<bool, std::int64_t, double, std::string>;

/// A JSON object whose members are all scalars: the form of the settings and the preferences.
using FlatJson = std::map<std::string, JsonScalar, std::less<>>;

/// Throws std::runtime_error with a one-line reason that quotes no value, since values may be secrets.
FlatJson parseFlatJson(std::string_view text);
std::string printFlatJson(const FlatJson& members);

}  // namespace ink
