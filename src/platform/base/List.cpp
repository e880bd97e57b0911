/*
 * Throws List's out-of-range error outside the template, which keeps fmt out of the header.
 */
#include "platform/base/List.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ink {

void throwNoSuchPosition(std::int64_t position, int first, int last) {
    throw std::out_of_range(fmt::format("no position {} in a list from {} to {}", position, first, last));
}

}  // namespace ink
