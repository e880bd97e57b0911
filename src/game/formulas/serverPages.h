#pragma once

#include <cstddef>

/// The chooser's pages of the server list. Page 1 is the whole list; the others are hundreds, counted from its end,
/// where the oldest servers stand.
namespace ink {

inline constexpr int MAX_SERVER_PAGES = 5;

struct ServerPage {
    /// Counted from 0.
    std::size_t first{}, count{};
};

/// How many titles show: none for a list with nothing to choose from.
int serverPageCount(std::size_t servers);
ServerPage serverPage(std::size_t servers, int page);

}  // namespace ink
