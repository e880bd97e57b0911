#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ink {

/// A rule table that cannot be converted or loaded, or that lacks a row. The text says where.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A key in a table. Numbers sort before texts, and the text "1" is not the number 1.
using TableKey = std::variant<std::int64_t, std::string>;

struct TablePair;

/// A node of a rule table: nothing, a number, a text, or a table of further values sorted by key.
class TableValue {
public:
    TableValue() = default;
    TableValue(double number);
    TableValue(std::int64_t number);
    TableValue(int number);
    TableValue(std::string text);
    TableValue(const char* text);

    /// A table of the given pairs, in any order. Of two pairs with one key the later stays.
    static TableValue table(std::vector<TablePair> pairs);
    static TableValue table();

    bool isNothing() const { return std::holds_alternative<std::monostate>(content); }
    bool isTable() const { return std::holds_alternative<std::vector<TablePair>>(content); }
    const double* number() const { return std::get_if<double>(&content); }
    const std::string* text() const { return std::get_if<std::string>(&content); }

    /// The pairs of a table; none for any other value.
    const std::vector<TablePair>& pairs() const;

    /// The value under a key, or nothing. Lookups can be chained.
    const TableValue& operator[](std::string_view key) const;
    const TableValue& operator[](std::int64_t key) const;

    /// Stores or replaces a value; storing nothing removes the key. Only a table takes pairs.
    TableValue& set(TableKey key, TableValue value);

    /// Sets every pair of another table.
    TableValue& merge(const TableValue& other);

    bool operator==(const TableValue& other) const;

private:
    std::variant<std::monostate, double, std::string, std::vector<TablePair>> content;
};

struct TablePair {
    TableKey key;
    TableValue value;

    bool operator==(const TablePair&) const = default;
};

}  // namespace ink
