#include "platform/base/Files.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Strings.h"

namespace ink {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(int error, std::string_view action, const Path& path) {
    throw std::system_error(error, std::generic_category(), std::string(action) + " " + path.string());
}

/// Closes the descriptor, whatever the outcome.
bool writeAndClose(int descriptor, std::string_view content, mode_t mode) {
    bool sound = fchmod(descriptor, mode) == 0;
    while (sound && !content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0) content.remove_prefix(written);
        sound = written >= 0 || errno == EINTR;
    }
    return close(descriptor) == 0 && sound;
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

void writeFile(const Path& path, std::string_view content, FileAccess access) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::string draft = path.string() + ".part-XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) fail(errno, "cannot write", path);

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    if (writeAndClose(descriptor, content, mode) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    const int error = errno;
    std::remove(draft.c_str());
    fail(error, "cannot write", path);
}

std::optional<Path> pathInside(const Path& folder, std::string_view relative) {
    using namespace std::string_view_literals;
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    if (relative.find_first_of("\\\0"sv) != std::string_view::npos) return std::nullopt;
    for (const std::string_view name : split(relative, '/')) {
        if (name == "..") return std::nullopt;
    }
    return folder / relative;
}

Path appPackageFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "inkblade";
}

TemporaryFolder::TemporaryFolder(const Path& parent) {
    std::string name = parent / "inkblade-XXXXXX";
    if (!mkdtemp(name.data())) fail(errno, "cannot make a folder in", parent);
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace ink
