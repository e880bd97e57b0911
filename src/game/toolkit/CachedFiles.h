#pragma once

#include <string_view>

namespace ink {

/// Whether the download cache holds the file. The app package's copy of the same name does not count.
bool isInCache(std::string_view path);

}  // namespace ink
