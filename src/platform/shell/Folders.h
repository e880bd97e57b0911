#pragma once

#include <filesystem>
#include <string_view>

namespace ink {

/// The writable data folder: preferences, credential key, log and Caches/.
const std::filesystem::path& ink_library_path();
void setLibraryPath(const std::filesystem::path& folder);
/// $XDG_DATA_HOME/inkblade.
std::filesystem::path defaultLibraryPath();

/// The data folder as the cache's paths begin with it: `ink_library_path`, with no closing "/".
inline const std::filesystem::path& LIBRARY_PATH() {
    return ink_library_path();
}
/// The cache's folder in the data folder: a resource of relative path P is kept at LIBRARY_PATH/CACHE_DIR/P.
inline constexpr std::string_view CACHE_DIR = "Caches";

/// Where downloads and update packages land: LIBRARY_PATH/CACHE_DIR.
std::filesystem::path cachePath();

// These report a failure by their result and never throw.
bool ink_isFileExist(const std::filesystem::path& path);
bool ink_create_dir(const std::filesystem::path& path);
/// Takes the path itself, with no quotes around it, and removes the folder with its content through the file system,
/// never through a command line: no character of a folder's name can change what is removed.
bool ink_remove_dir(const std::filesystem::path& path);

}  // namespace ink
