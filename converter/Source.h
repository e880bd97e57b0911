#pragma once

#include "converter/Element.h"
#include "converter/Readings.h"

namespace ink::convert {

/// Builds a table from the root element of its source.
using ParseStep = TableValue (*)(const Element& root);

struct TableStep {
    std::string_view table;
    ParseStep parse;
    /// The source that the step reads, where that is not named like the module.
    std::string_view file = {};
};

/// An entry of the source list: the tables of the module `xml_<name>`. Defining one, next to its
/// steps, enters it into the list.
struct Source {
    Source(int listPosition, std::string_view sourceName, std::vector<TableStep> steps);
    Source(int listPosition, std::string_view sourceName, std::string_view table, ParseStep parse);
    Source(const Source&) = delete;

    int position;
    std::string_view name;
    std::vector<TableStep> tables;
};

/// The positions of the first and the last source, as a run names them in its log.
inline constexpr int XML_START = 1;
inline constexpr int XML_END = 79;

/// Every source, by position.
const std::vector<const Source*>& xml_table_list();

}  // namespace ink::convert
