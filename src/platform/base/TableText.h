#pragma once

#include "platform/base/TableValue.h"

namespace ink {

/// The ending of a module file.
inline constexpr std::string_view TABLE_MODULE_EXTENSION = ".table";

struct NamedTable {
    std::string name;
    TableValue table;

    bool operator==(const NamedTable&) const = default;
};

/// What one module file holds: its tables in writing order.
using TableModule = std::vector<NamedTable>;

/// The text of a module: a pair per line, keys sorted. Line feeds in text values are dropped.
std::string writeTableModule(const TableModule& module);

/// Reads the text of a module. It is data only: nothing in it is ever evaluated. For the sake of
/// hand-kept modules white space is free, and a value without a key takes the next position from 1.
/// Throws a `TableError` that names `origin` and the line.
TableModule readTableModule(std::string_view text, std::string_view origin);

}  // namespace ink
