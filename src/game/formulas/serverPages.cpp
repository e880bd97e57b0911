/*
 * Splits a server list into index ranges for the chooser, without touching the list itself.
 */
#include "game/formulas/serverPages.h"

#include <algorithm>

namespace ink {
namespace {

constexpr std::size_t PAGE_SIZE = 100;

}  // namespace

int serverPageCount(std::size_t servers) {
    if (servers < 2) return 0;
    const std::size_t hundreds = (servers + PAGE_SIZE - 1) / PAGE_SIZE;
    return static_cast<int>(std::min<std::size_t>(1 + hundreds, MAX_SERVER_PAGES));
}

ServerPage serverPage(std::size_t servers, int page) {
    if (page <= 1) return {.first = 0, .count = servers};
    // The inner minimum keeps the unsigned difference from wrapping. Of 250 servers, page 2 starts
    // at 150, and page 4 holds the first 50.
    const std::size_t end = servers - std::min(servers, PAGE_SIZE * static_cast<std::size_t>(page - 2));
    const std::size_t count = std::min(end, PAGE_SIZE);
    return {.first = end - count, .count = count};
}

}  // namespace ink
