#include <gmock/gmock.h>

#include "game/formulas/warRanks.h"

namespace ink::test {
namespace {

std::vector<RankInfo> ranking(int count) {
    std::vector<RankInfo> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({.name = "m" + std::to_string(i), .hurt_val = 1000 - i, .rank = i});
    return rows;
}

/// The names in row order, each with its rank when it differs from its place.
std::string shape(const std::vector<RankInfo>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!text.empty()) text += ' ';
        text += rows[i].name;
        if (rows[i].rank != static_cast<int>(i + 1)) text += "@" + std::to_string(rows[i].rank);
    }
    return text;
}

TEST(WarRanks, MovesAMemberAndShiftsThoseItPasses) {
    struct Case {
        std::string name;
        int rank;
        std::string after;
    };
    for (const auto& [name, rank, after] : {
             Case{"m5", 2, "m1 m5 m2 m3 m4"},       // climbs: the rows it passes go one down
             Case{"m2", 4, "m1 m3 m4 m2 m5"},       // falls: the rows it passes go one up
             Case{"m3", 3, "m1 m2 m3 m4 m5"},       // stays
             Case{"new", 6, "m1 m2 m3 m4 m5 new"},  // a newcomer one past the end is appended
             Case{"new", 2, "m1 new m2 m3 m4 m5"},  // a newcomer within the list pushes the rest down
             // Ranks outside the list are held to its ends, so no row is skipped or lost.
             Case{"new", 9, "m1 m2 m3 m4 m5 new"},
             Case{"new", 0, "new m1 m2 m3 m4 m5"},
             Case{"m2", 40, "m1 m3 m4 m5 m2"},
             Case{"m4", -3, "m4 m1 m2 m3 m5"},
         }) {
        auto rows = ranking(5);
        placeRankRow(rows, {.name = name, .hurt_val = 7, .rank = rank});
        EXPECT_EQ(shape(rows), after) << name << " to " << rank;
        const auto moved = std::ranges::find(rows, name, &RankInfo::name);
        ASSERT_NE(moved, rows.end());
        EXPECT_EQ(moved->hurt_val, 7) << name;
    }
}

TEST(WarRanks, ANewcomerLengthensAFullListAndAnEmptyOneTakesIt) {
    auto rows = ranking(10);
    placeRankRow(rows, {.name = "m11", .hurt_val = 1, .rank = 11});
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.back().rank, 11);

    std::vector<RankInfo> empty;
    placeRankRow(empty, {.name = "first", .hurt_val = 5, .rank = 3});
    EXPECT_EQ(shape(empty), "first");
}

}  // namespace
}  // namespace ink::test
