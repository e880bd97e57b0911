#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/net/Wire.h"

namespace ink {

/// A count sent as a signed byte, then the rows that end the body: a count above 127 arrives negative and means no rows
/// at all, and of more than `max` only the first `max` are read.
template <typename Row>
void signedByteCountList(Wire& wire, std::vector<Row>& rows, std::size_t max) {
    if (!wire.reading()) return wire.lastList<std::int8_t>(rows, max);
    std::int8_t count{};
    wire(count);
    rows.clear();
    if (count > 0) wire.rows(rows, std::min(static_cast<std::size_t>(count), max));
}

}  // namespace ink
