#pragma once

#include <cstddef>
#include <string_view>

/// The resident identity number of GB 11643-1999.
namespace ink {

inline constexpr std::size_t IDENTITY_NUMBER_LENGTH = 18;

/// Whether the text holds only characters that such a number may have.
bool mayBeInIdentityNumber(std::string_view text);

/// Whether the number is well formed, and its bearer is or turns 18 in that year.
bool isAdultIdentityNumber(std::string_view number, int currentYear);

}  // namespace ink
