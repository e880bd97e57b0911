/*
 * Checks an 18-character identity number by itself, with no table behind it: first length and
 * digits, then birth date and age, last the check character computed from the other 17. The order
 * matters, because the parsing and the checksum read fixed positions and dereference results
 * without a test of their own.
 */
#include "game/formulas/identityNumber.h"

#include <array>
#include <cctype>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr int ADULT_AGE = 18;

/// ISO 7064 MOD 11-2.
char checkCharacter(std::string_view digits) {
    constexpr std::array WEIGHTS{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view BY_REMAINDER = "10X98765432";
    int sum = 0;
    for (std::size_t i = 0; i < WEIGHTS.size(); ++i) sum += (digits[i] - '0') * WEIGHTS[i];
    // The remainder is the index into the string: a sum that leaves 2 gives 'X', one that leaves 0
    // gives '1'.
    return BY_REMAINDER[sum % BY_REMAINDER.size()];
}

}  // namespace

bool mayBeInIdentityNumber(std::string_view text) {
    return text.find_first_not_of("0123456789xX") == std::string_view::npos;
}

bool isAdultIdentityNumber(std::string_view number, int currentYear) {
    if (number.size() != IDENTITY_NUMBER_LENGTH) return false;
    const std::string_view digits = number.substr(0, IDENTITY_NUMBER_LENGTH - 1);
    if (!isDigits(digits)) return false;

    const auto year = *parseInteger(digits.substr(6, 4));
    const auto month = *parseInteger(digits.substr(10, 2));
    const auto day = *parseInteger(digits.substr(12, 2));
    // Only the years are compared, so a birth date in December 2000 passes from January 2018 on.
    if (currentYear - year < ADULT_AGE || month < 1 || month > 12 || day < 1 || day > 31) return false;
    // Raised to upper case because the table holds 'X', while a typed 'x' is accepted as well.
    return std::toupper(static_cast<unsigned char>(number.back())) == checkCharacter(digits);
}

}  // namespace ink
