#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/travel/TravelCells.h"
#include "game/state/RoleStore.h"

namespace ink::test {
namespace {

constexpr std::int16_t GOODS = TravelStatus::ESCORTING, REFUSED = TravelStatus::ROB_REFUSED,
                       PROTECTED = TravelStatus::ROB_PROTECTED;

GridPlayer row(std::string name, std::int16_t status) {
    return {.name = std::move(name), .status = {status}};
}

std::vector<std::string> namesOf(const std::vector<GridPlayer>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const GridPlayer& each : rows) names.push_back(each.name);
    return names;
}

// Escorts first, the robbable before the protected, the protected and refused after; the own row last, even with
// goods. Rows that no rule tells apart keep the order they came in, which a comparison that is no strict weak order
// could not promise.
TEST(TravelRows, EscortsFirstTheOwnRowLastAndEqualsKeepTheirOrder) {
    g_leadHero.rolename = "me";
    struct Case {
        std::vector<GridPlayer> rows;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {{row("me", GOODS), row("idle", 0), row("escort", GOODS)}, {"escort", "idle", "me"}},
        {{row("guarded", GOODS | PROTECTED), row("open", GOODS), row("both", GOODS | PROTECTED | REFUSED)},
         {"open", "guarded", "both"}},
        // Bit 8 alone counts for nothing, nor do bits without goods.
        {{row("a", GOODS | REFUSED), row("b", GOODS), row("c", PROTECTED), row("d", 0)}, {"a", "b", "c", "d"}},
        {{row("x", GOODS | PROTECTED | REFUSED), row("y", GOODS | PROTECTED | REFUSED), row("z", GOODS | PROTECTED)},
         {"z", "x", "y"}},
        {{}, {}},
    };
    for (const Case& each : cases) EXPECT_EQ(namesOf(orderTravelRows(each.rows)), each.shown);

    std::vector<GridPlayer> many(40, row("same", GOODS | PROTECTED | REFUSED));
    for (std::size_t index = 0; index < many.size(); ++index) many[index].charac_id = static_cast<std::int64_t>(index);
    const std::vector<GridPlayer> sorted = orderTravelRows(many);
    for (std::size_t index = 0; index < sorted.size(); ++index) EXPECT_EQ(sorted[index].charac_id, index);
}

}  // namespace
}  // namespace ink::test
