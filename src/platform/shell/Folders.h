#pragma once

#include <filesystem>

namespace ink {

/// The writable data folder: preferences, credential key, log and Caches/.
const std::filesystem::path& ink_library_path();
void setLibraryPath(const std::filesystem::path& folder);
/// $XDG_DATA_HOME/inkblade.
std::filesystem::path defaultLibraryPath();

/// Where downloads and update packages land.
std::filesystem::path cachePath();

// These report a failure by their result and never throw.
bool ink_isFileExist(const std::filesystem::path& path);
bool ink_create_dir(const std::filesystem::path& path);
/// Takes the path itself, with no quotes around it, and removes the folder with its content through the file system,
/// never through a command line: no character of a folder's name can change what is removed.
bool ink_remove_dir(const std::filesystem::path& path);

}  // namespace ink
