/*
 * Walks a table from its root to its members, each cell pointing at its value and remembering how
 * it was reached. The readers build on one another: a whole number is a checked double, an int a
 * checked whole number, a bool an int. A value that does not fit ends in `fail`, which throws with
 * the module and the path. Cells do not own their values, so the table must outlive them.
 */
#include "game/tables/Cell.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// Every whole number up to here is exact in a double.
constexpr double MAX_EXACT_WHOLE = 9007199254740992.0;

// An empty text passes as well as a table; a number or any other text fails.
void requireTableOrNothing(const Cell& cell) {
    if (!cell.isTable() && !cell.isEmpty()) cell.fail("expected a table");
}

int narrowed(const Cell& cell, std::int64_t number) {
    // Checked before the cast, so 3000000000 fails instead of turning into another number.
    if (!std::in_range<int>(number)) cell.fail(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

}  // namespace

Cell::Cell(const TableValue& table, std::string_view module, std::string_view tableName)
    : value(&table), moduleName(module), step{std::string(tableName), 0} {}

Cell::Cell(const Cell& parent, const TableValue& member, std::string_view field, int key)
    : value(&member), moduleName(parent.moduleName), step{std::string(field), key} {
    // Made when the first member is taken and then shared by all of them, so a cell without
    // members needs none. Shared ownership lets a member still tell its path after the parent cell
    // is gone.
    if (!parent.ownPlace) parent.ownPlace = std::make_shared<const Place>(Place{parent.parentPlace, parent.step});
    parentPlace = parent.ownPlace;
}

Cell Cell::operator[](std::string_view field) const {
    return {*this, (*value)[field], field, 0};
}

Cell Cell::operator[](int key) const {
    // The empty field marks a numbered step; `path` tells the two kinds apart by it.
    return {*this, (*value)[std::int64_t{key}], {}, key};
}

bool Cell::isEmpty() const {
    if (isText()) return value->text()->empty();
    // A number is never empty, not even 0.
    return !value->number() && value->pairs().empty();
}

std::vector<std::pair<int, Cell>> Cell::numbered() const {
    requireTableOrNothing(*this);
    std::vector<std::pair<int, Cell>> members;
    members.reserve(value->pairs().size());
    for (const auto& [key, member] : value->pairs()) {
        const auto* number = std::get_if<std::int64_t>(&key);
        // Stops at the first key that is not a whole number, so it relies on `pairs` giving the
        // whole-number keys first.
        if (!number) break;
        const int id = narrowed(*this, *number);
        members.emplace_back(id, Cell(*this, member, {}, id));
    }
    return members;
}

std::vector<std::pair<std::string, Cell>> Cell::named() const {
    requireTableOrNothing(*this);
    std::vector<std::pair<std::string, Cell>> members;
    for (const auto& [key, member] : value->pairs()) {
        if (const auto* name = std::get_if<std::string>(&key))
            members.emplace_back(*name, Cell(*this, member, *name, 0));
    }
    return members;
}

std::vector<double> Cell::commaNumbers() const {
    std::string text = as<std::string>();
    // Blanks go everywhere, even between digits: "1 0, 2" is read as 10 and 2.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    std::vector<double> numbers;
    std::istringstream pieces(text);
    // An empty text gives no numbers, and a comma at the very end adds no piece.
    for (std::string piece; std::getline(pieces, piece, ',');) {
        const std::optional<double> number = parseNumber(piece);
        if (!number) fail(fmt::format("'{}' is no number", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

void Cell::requirePositive() const {
    if (as<double>() <= 0) fail("must be above 0");
}

void Cell::fail(std::string_view problem) const {
    throw TableError(fmt::format("{}: {}: {}", moduleName, path(), problem));
}

std::string Cell::path() const {
    // Collected from this cell up to the root, then read backwards: key 3 of table "shop" and its
    // field "cost" give "shop[3].cost".
    std::vector<const Step*> steps{&step};
    for (const Place* place = parentPlace.get(); place; place = place->parent.get()) steps.push_back(&place->step);

    std::string path = steps.back()->field;
    for (auto each = std::next(steps.rbegin()); each != steps.rend(); ++each) {
        const Step& next = **each;
        path += next.field.empty() ? fmt::format("[{}]", next.key) : "." + next.field;
    }
    return path;
}

void readCell(const Cell& cell, double& out) {
    if (const double* number = cell.raw().number()) {
        out = *number;
        return;
    }
    // A number written as text is accepted too.
    const std::optional<double> parsed = cell.isText() ? parseNumber(*cell.raw().text()) : std::nullopt;
    if (!parsed) cell.fail(cell.isPresent() ? "expected a number" : "is missing");
    out = *parsed;
}

void readCell(const Cell& cell, std::int64_t& out) {
    const auto number = cell.as<double>();
    // Both tests guard the cast: 2.5 has a fraction, and above the limit a double may already have
    // been rounded to a neighbour. NaN fails the first test, infinity the second.
    if (number != std::trunc(number) || std::abs(number) > MAX_EXACT_WHOLE) cell.fail("expected a whole number");
    out = static_cast<std::int64_t>(number);
}

void readCell(const Cell& cell, int& out) {
    out = narrowed(cell, cell.as<std::int64_t>());
}

void readCell(const Cell& cell, bool& out) {
    // Any whole number but 0 is true; 0.5 fails in the int reader.
    out = cell.as<int>() != 0;
}

void readCell(const Cell& cell, std::string& out) {
    if (const std::string* text = cell.raw().text()) {
        out = *text;
    } else if (const double* number = cell.raw().number()) {
        out = formatNumber(*number);
    } else {
        cell.fail(cell.isPresent() ? "expected a text" : "is missing");
    }
}

void requirePositions(const Cell& cell, int base) {
    if (cell.isText()) return;
    int expected = base;
    // With base 1, the keys 1, 2 and 4 fail at 4, where 3 was expected.
    for (const auto& [position, member] : cell.numbered()) {
        if (position != expected) member.fail(fmt::format("expected position {}", expected));
        ++expected;
    }
}

}  // namespace ink
