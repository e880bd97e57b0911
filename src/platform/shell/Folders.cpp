#include "platform/shell/Folders.h"

#include <cstdlib>

namespace ink {
namespace {

namespace fs = std::filesystem;

fs::path& libraryPath() {
    static fs::path folder;
    return folder;
}

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const fs::path& ink_library_path() {
    return libraryPath();
}

void setLibraryPath(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    libraryPath() = normal.has_filename() ? normal : normal.parent_path();
}

fs::path defaultLibraryPath() {
    const fs::path dataHome = environmentPath("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : environmentPath("HOME") / ".local/share") / "inkblade";
}

fs::path cachePath() {
    return LIBRARY_PATH() / CACHE_DIR;
}

bool ink_isFileExist(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool ink_create_dir(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool ink_remove_dir(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

}  // namespace ink
