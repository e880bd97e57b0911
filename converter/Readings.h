#pragma once

#include "platform/base/TableValue.h"

namespace ink::convert {

/// The leading whole number of a text, or 0.
std::int64_t asInteger(std::string_view text);

/// The leading decimal number of a text in single precision, or 0.
double asReal(std::string_view text);

/// The whole text as a number, or nothing.
TableValue asNumber(std::string_view text);

/// The numbers of "50,100,150" as a list from 1. It ends at the first item without a digit.
TableValue digitList(std::string_view text);

/// The pieces between separators. An empty piece after the last separator is no member.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator = ",");

std::string withoutLineBreaks(std::string text);

}  // namespace ink::convert
