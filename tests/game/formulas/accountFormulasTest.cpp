/*
 * Checks the test of an identity number, which looks at its length, birth date, check character
 * and the holder's age, and the split of a server list into pages of a hundred.
 */
#include <gtest/gtest.h>

#include "game/formulas/identityNumber.h"
#include "game/formulas/serverPages.h"

namespace ink {
namespace {

TEST(IdentityNumber, NeedsAnAdultsBirthDateAndTheRightCheckCharacter) {
    // Age is the given year less the birth year: 1967 - 1949 = 18 passes, 1966 does not. The final
    // x counts in either case.
    constexpr struct {
        const char* number;
        int year;
        bool passes;
    } CASES[] = {
        {"11010519491231002X", 2024, true},  {"11010519491231002x", 2024, true},  {"110105194912310021", 2024, false},
        {"440524188001010014", 2024, true},  {"44052418800101001X", 2024, false}, {"11010519491231002X", 1967, true},
        {"11010519491231002X", 1966, false}, {"11010519491231002", 2024, false},  {"1101051949123100xX", 2024, false},
        {"110105194902310026", 2024, true},  {"110105194913010029", 2024, false}, {"11010519490132002X", 2024, false},
    };
    for (const auto& [number, year, passes] : CASES)
        EXPECT_EQ(isAdultIdentityNumber(number, year), passes) << number << " in " << year;
}

TEST(ServerPages, CountHundredsFromTheEndOfTheList) {
    for (const auto& [servers, titles] : {std::pair{1, 0}, {2, 2}, {100, 2}, {101, 3}, {400, 5}, {900, 5}}) {
        EXPECT_EQ(serverPageCount(servers), titles) << servers;
    }
    // Page 1 is the whole list. Later pages count back from its end, so of 150 servers page 2
    // starts at index 50 and page 3 takes the 50 left over.
    for (const auto& [page, first, count] : {std::tuple{1, 0U, 150U}, {2, 50U, 100U}, {3, 0U, 50U}}) {
        EXPECT_EQ(serverPage(150, page).first, first) << page;
        EXPECT_EQ(serverPage(150, page).count, count) << page;
    }
}

}  // namespace
}  // namespace ink
