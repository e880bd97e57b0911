#include "game/formulas/WordSpacing.h"

#include <cctype>

#include "platform/base/Utf8.h"

namespace ink {

bool isLatinLetter(char32_t letter) {
    return (letter < 0x80 && std::isalpha(static_cast<int>(letter))) || (letter >= 0xC0 && letter <= 0x24F) ||
           (letter >= 0x1E00 && letter <= 0x1EFF);
}

std::string captionBeforeValue(std::string_view caption) {
    const std::u32string letters = toCodePoints(caption);
    const bool isLatin = !letters.empty() && isLatinLetter(letters.back());
    return std::string(caption) + (isLatin ? " " : "");
}

}  // namespace ink
