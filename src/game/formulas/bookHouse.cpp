/*
 * Answers the book house's questions from its tables: which floor is open, whether a spot lies on
 * it, what a draw costs and what a house yields. It also converts hang-up settings between their
 * saved form and the panel's wheel positions. The two conversions must be changed together, as a
 * start request carries what the wheels are turned back into.
 */
#include "game/formulas/bookHouse.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_books.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr int GOLD_DRAW = 2;
constexpr int GOLD_DRAW_PRICE = 216;

double squared(double value) {
    return value * value;
}

}  // namespace

const BookHouseFloor* findBookFloor(int id) {
    const auto& houses = g_bookshouse->kHouses;
    const auto found = std::ranges::find(houses, id, &BookHouseFloor::id);
    // Points into the shared table, so the caller does not own it.
    return found == houses.end() ? nullptr : &*found;
}

int preselectedBookFloor(int roleLevel) {
    int highest = 1;
    for (const BookHouseFloor& floor : g_bookshouse->kHouses) {
        // The last matching floor wins, so "highest" depends on the table listing floors by rising
        // level.
        if (floor.role_level <= roleLevel) highest = floor.id;
    }
    return highest;
}

bool isOnBookFloor(const BookHouseFloor& floor, MapSpot spot) {
    const double a2 = squared(floor.area_a);
    const double b2 = squared(floor.area_b);
    // The ellipse equation multiplied through by a2 * b2, which avoids dividing; <= counts the
    // edge as inside.
    return b2 * squared(spot.x - floor.area_px) + a2 * squared(spot.y - floor.area_py) <= a2 * b2;
}

MapSpot roamingSpot(const BookHouseArea& area) {
    // Picks the column first, then a height within the circle at that column: with r = 5 and dx =
    // 3 the height is at most 4. Rounding down keeps the point inside.
    const int dx = randomInt(-area.r, area.r);
    const int halfHeight = floorToInt(std::sqrt(squared(area.r) - squared(dx)));
    return {static_cast<double>(area.x + dx), static_cast<double>(area.y + randomInt(-halfHeight, halfHeight))};
}

double drawLotPrice(int drawKind) {
    // Kind 2 takes its price from the gold table; other kinds read their own row of the draw lots.
    return drawKind == GOLD_DRAW ? g_goldconfig.at(GOLD_DRAW_PRICE) : g_bookshouse->kDrawLots.at(drawKind).price;
}

std::string bookResourceName(int kind) {
    const BookResourceKind* found = g_books->reses.find(kind);
    return found ? found->name : std::string();
}

std::vector<int> houseResourceKinds(int houseId) {
    const BookHouseYield* yield = g_bookshouse->kRewards.find(houseId);
    if (!yield) return {};
    return {yield->kItems.begin(), yield->kItems.end()};
}

int lotWheelPosition(int value) {
    // Value 4 goes to position 1 and value 1 to position 4; 0 is kept apart so that it does not
    // become 5.
    return value == 0 ? 0 : 5 - value;
}

int lotValueAt(int position) {
    return 5 - position;
}

int lotKeyPosition(int lotKey, const std::vector<int>& houseKinds) {
    const auto key = std::ranges::find(houseKinds, lotKey);
    // For kinds {3, 7}, key 7 gives 2, and lotKeyAt turns 2 back into 7. A key of 0 means none, so
    // it is tested before the search result.
    return lotKey == 0 || key == houseKinds.end() ? 1 : static_cast<int>(key - houseKinds.begin()) + 1;
}

int lotKeyAt(int position, const std::vector<int>& houseKinds) {
    // A negative position becomes a huge unsigned number, fails the upper bound and falls through
    // to the first kind.
    const auto at = static_cast<std::size_t>(position);
    if (at >= 1 && at <= houseKinds.size()) return houseKinds[at - 1];
    return houseKinds.empty() ? 0 : houseKinds.front();
}

HangupWheels hangupWheelsOf(const HangupSettings& saved, const std::vector<int>& houseKinds) {
    return {.iDrawlot = saved.has_drawlot,
            .iDrawlotType = static_cast<int>(saved.drawlot_type),
            .iDrawlotValue = lotWheelPosition(saved.drawlot_value),
            .iSpecialDrawlot = saved.has_special_drawlot,
            .iSpecialDrawlotType = static_cast<int>(saved.special_drawlot_type),
            .iSpecialDrawlotValue = lotWheelPosition(saved.special_drawlot_value),
            .iLotKey = lotKeyPosition(saved.lot_key, houseKinds),
            .iLotValue = saved.lot_value};
}

HangupSettings hangupSettingsOf(const HangupWheels& wheels, const std::vector<int>& houseKinds) {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // these lines cannot be regrouped freely.
    return {.has_drawlot = static_cast<std::int8_t>(wheels.iDrawlot),
            .drawlot_type = static_cast<BookHouseLotKind>(wheels.iDrawlotType),
            .drawlot_value = lotValueAt(wheels.iDrawlotValue),
            .has_special_drawlot = static_cast<std::int8_t>(wheels.iSpecialDrawlot),
            .lot_key = lotKeyAt(wheels.iLotKey, houseKinds),
            .lot_value = wheels.iLotValue,
            .special_drawlot_type = static_cast<BookHouseLotKind>(wheels.iSpecialDrawlotType),
            .special_drawlot_value = lotValueAt(wheels.iSpecialDrawlotValue)};
}

std::vector<int> booksInExchangeOrder() {
    std::vector<int> models;
    for (const auto& [model, book] : g_books->books) models.push_back(model);
    // Sorts the models by their book's index; books that share an index come in no fixed order.
    std::ranges::sort(models, {}, [](int model) { return g_books->books.at(model).index; });
    return models;
}

}  // namespace ink
