#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// The text without the white space at its ends.
std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones too. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// True for one or more of 0 to 9 and nothing else.
bool isDigits(std::string_view text);

}  // namespace ink
