#pragma once

#include <type_traits>

#include "game/tables/Table.h"
#include "platform/base/TableValue.h"

namespace ink {

/// A place in a table that is being loaded; only the loaders' .cpp files need it. A cell is a small
/// value that may outlive the cell it came from, and it may be absent.
class Cell {
public:
    Cell(const TableValue& table, std::string_view module, std::string_view tableName);

    Cell operator[](std::string_view field) const;
    Cell operator[](int key) const;

    /// The first element of that name in an element-tree table.
    Cell first(std::string_view field) const { return (*this)[field][1]; }

    bool isPresent() const { return !value->isNothing(); }
    bool isText() const { return value->text() != nullptr; }
    bool isTable() const { return value->isTable(); }
    /// Absent, the empty text or a table without pairs.
    bool isEmpty() const;

    /// The members with number keys, in key order; named members beside them are passed over.
    std::vector<std::pair<int, Cell>> numbered() const;
    std::vector<std::pair<std::string, Cell>> named() const;

    /// The numbers of a text such as "500, 650".
    std::vector<double> commaNumbers() const;

    template <typename T>
    T as() const {
        T result{};
        readCell(*this, result);
        return result;
    }

    /// For the fields that the game divides by.
    void requirePositive() const;

    /// Throws a `TableError` that names the module, the row and the field.
    [[noreturn]] void fail(std::string_view problem) const;

    /// Where the cell is: "g_items[400001].stackLimit".
    std::string path() const;

    const TableValue& raw() const { return *value; }

private:
    Cell(const Cell& parent, const TableValue& member, std::string_view field, int key);

    /// One step of the path: a field, or a number key when the field is empty.
    struct Step {
        std::string field;
        int key;
    };
    /// The steps above a cell, kept so that the path is only written out for an error.
    struct Place {
        std::shared_ptr<const Place> parent;
        Step step;
    };

    const TableValue* value;
    std::string_view moduleName;
    /// Made only when a cell gets members, so reading a plain field allocates nothing.
    std::shared_ptr<const Place> parentPlace;
    mutable std::shared_ptr<const Place> ownPlace;
    Step step;
};

// A single value must be present. Numbers and texts of digits convert both ways, because picture ids
// come in both forms.
void readCell(const Cell& cell, double& out);
void readCell(const Cell& cell, std::int64_t& out);
void readCell(const Cell& cell, int& out);
void readCell(const Cell& cell, bool& out);
void readCell(const Cell& cell, std::string& out);

template <typename Enum>
requires std::is_enum_v<Enum>
void readCell(const Cell& cell, Enum& out) {
    out = static_cast<Enum>(cell.as<int>());
}

/// An empty cell gives nothing.
template <typename T>
void readCell(const Cell& cell, std::optional<T>& out) {
    if (!cell.isEmpty()) out = cell.as<T>();
}

/// The numbered members in key order; a list of numbers may also be one text with commas.
template <typename T>
void readCell(const Cell& cell, std::vector<T>& out) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (cell.isText()) {
            for (const double number : cell.commaNumbers()) out.push_back(static_cast<T>(number));
            return;
        }
    }
    for (const auto& [position, member] : cell.numbered()) out.push_back(member.template as<T>());
}

/// Throws unless the positions count up from `base` without a gap.
void requirePositions(const Cell& cell, int base);

template <typename T, int Base>
void readCell(const Cell& cell, List<T, Base>& out) {
    requirePositions(cell, Base);
    out = List<T, Base>(cell.as<std::vector<T>>());
}

template <typename Row, typename Key>
void readCell(const Cell& cell, TableMap<Row, Key>& out) {
    std::map<Key, Row> rows;
    if constexpr (std::is_same_v<Key, std::string>) {
        for (const auto& [key, member] : cell.named()) readCell(member, rows[key]);
    } else {
        for (const auto& [key, member] : cell.numbered()) readCell(member, rows[static_cast<Key>(key)]);
    }
    out = {cell.path(), std::move(rows)};
}

/// Leaves `out` as it is when the cell is empty.
template <typename T>
void readOptionalCell(const Cell& cell, T& out) {
    if (!cell.isEmpty()) readCell(cell, out);
}

}  // namespace ink

/// Reads each named member of `row` from the field of the same name.
#define READ_FIELDS(cell, row, ...) INK_FOR_FIELDS(readCell, cell, row, __VA_ARGS__)

/// The same for fields that may be absent or empty: those members keep their defaults.
#define READ_OPTIONAL_FIELDS(cell, row, ...) INK_FOR_FIELDS(readOptionalCell, cell, row, __VA_ARGS__)

/// Defines the `readCell` of a row type whose members are all named like their fields.
#define TABLE_ROW(Row, ...)                     \
    void readCell(const Cell& cell, Row& row) { \
        READ_FIELDS(cell, row, __VA_ARGS__);    \
    }

// A loop over macro arguments: each rescan unrolls one field, and there are enough for 80.
#define INK_FOR_FIELDS(...) INK_RESCAN(INK_FIELD(__VA_ARGS__)) static_cast<void>(0)
#define INK_FIELD(read, cell, row, field, ...) \
    read((cell)[#field], (row).field);         \
    __VA_OPT__(INK_NEXT_FIELD INK_PARENTHESES(read, cell, row, __VA_ARGS__))
#define INK_NEXT_FIELD() INK_FIELD
#define INK_PARENTHESES ()
#define INK_RESCAN(...) INK_RESCAN_16(INK_RESCAN_16(INK_RESCAN_16(INK_RESCAN_16(__VA_ARGS__))))
#define INK_RESCAN_16(...) INK_RESCAN_4(INK_RESCAN_4(INK_RESCAN_4(INK_RESCAN_4(__VA_ARGS__))))
#define INK_RESCAN_4(...) INK_RESCAN_1(INK_RESCAN_1(INK_RESCAN_1(INK_RESCAN_1(__VA_ARGS__))))
#define INK_RESCAN_1(...) __VA_ARGS__
