#pragma once

#include <string_view>

namespace ink {

/// Whether a name from the server may become part of a resource's path.
inline bool isPlainFileName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace ink
