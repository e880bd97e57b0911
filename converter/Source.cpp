/*
 * Collects the sources in one sorted list as they are constructed.
 */
#include "converter/Source.h"

#include <algorithm>

namespace ink::convert {
namespace {

// A local static is made at the first call, so global sources of other files can enter in any
// order.
std::vector<const Source*>& sources() {
    static std::vector<const Source*> list;
    return list;
}

}  // namespace

Source::Source(int listPosition, std::string_view sourceName, std::vector<TableStep> steps)
    : position(listPosition), name(sourceName), tables(std::move(steps)) {
    // The list keeps addresses, so a source must outlive it. Equal positions stay in order of
    // entry.
    sources().insert(std::ranges::upper_bound(sources(), position, {}, &Source::position), this);
}

Source::Source(int listPosition, std::string_view sourceName, std::string_view table, ParseStep parse)
    : Source(listPosition, sourceName, {TableStep{table, parse}}) {}

const std::vector<const Source*>& xml_table_list() {
    return sources();
}

}  // namespace ink::convert
