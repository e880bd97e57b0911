#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ink {

/// Makes a text safe as one path segment, query value or form value: everything but letters, digits, "_", "." and "@"
/// is percent-encoded.
std::string urlEncode(std::string_view text);

/// Encodes a relative path, keeping its "/" and "-".
std::string urlEncodePath(std::string_view path);

/// "a=1&b=2" in the given order, each value encoded: a query or a form body.
std::string urlQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

/// Whether the address begins with http:// or https:// and holds no blank or control character.
bool isWebAddress(std::string_view url);

}  // namespace ink
