#pragma once

#include <string>
#include <string_view>

namespace ink {

/// A letter of the Latin alphabet, with the accented ones of Vietnamese: a word of it stands apart from a number.
bool isLatinLetter(char32_t letter);

/// A caption that a number or a clock follows: "距开战" as it is, but "khai chiến sau " with the space that a word
/// of an alphabet needs before what follows it. The text tables keep no space at the end of a text.
std::string captionBeforeValue(std::string_view caption);

}  // namespace ink
