#pragma once

#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace ink {

[[noreturn]] void throwMissingRow(std::string_view table, std::string_view key);

/// Rows by key, walked in key order: `for (const auto& [id, row] : map)`.
template <typename Row, typename Key = int>
class TableMap {
public:
    TableMap() = default;
    TableMap(std::string mapName, std::map<Key, Row> mapRows) : name(std::move(mapName)), rows(std::move(mapRows)) {}

    /// The row, or null. For keys that come from outside.
    const Row* find(const Key& key) const {
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : &found->second;
    }

    /// The row, or a `TableError` that names the table and the key.
    const Row& at(const Key& key) const {
        if (const Row* row = find(key)) return *row;
        if constexpr (std::is_enum_v<Key>) {
            throwMissingRow(name, fmt::to_string(static_cast<int>(key)));
        } else {
            throwMissingRow(name, fmt::to_string(key));
        }
    }

    bool contains(const Key& key) const { return rows.contains(key); }
    bool empty() const { return rows.empty(); }
    int size() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::string name;
    std::map<Key, Row> rows;
};

}  // namespace ink
