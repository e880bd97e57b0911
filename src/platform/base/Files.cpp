/*
 * Reads, writes and removes files; a write goes to a draft that is renamed over its target only
 * once it was written and closed without error. For names inside a folder, pathInside judges the
 * text, then placeInside walks the folders one descriptor at a time, so the draft, the rename or
 * the unlink acts in the very folder that the walk reached. Writers throw on failure, while
 * reading and removal report it in their result.
 */
#include "platform/base/Files.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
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
    // Sets the mode outright, since drafts are created for the owner only and the umask does not
    // apply to fchmod.
    bool sound = fchmod(descriptor, mode) == 0;
    while (sound && !content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A write may take only part of the content, so the loop goes on with the rest; an
        // interrupted one is repeated with nothing removed.
        if (written >= 0) content.remove_prefix(written);
        sound = written >= 0 || errno == EINTR;
    }
    // The close stands first so that it runs even after a failed write; its own failure counts
    // too, as it can report a late write error.
    return close(descriptor) == 0 && sound;
}

/// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int opened) : descriptor(opened) {}
    // The source is left with -1, so only one of the two closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor >= 0) close(descriptor);
    }
    int get() const { return descriptor; }
    /// Takes `next` in place of the one held, keeping errno as the call that made `next` left it.
    void replace(int next) {
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        descriptor = next;
        errno = error;
    }

private:
    int descriptor;
};

/// A file's place inside a folder: the folder that holds it, opened through no symbolic link, and its name.
struct PlaceInside {
    Descriptor holder;
    std::string name;
    Path path;
};

/// Throws when the name could leave the folder or a link lies on the way; makes the missing folders if asked.
PlaceInside placeInside(const Path& folder, std::string_view relative, bool makeFolders) {
    const std::optional<Path> path = pathInside(folder, relative);
    std::vector<std::string_view> names = split(relative, '/');
    // Empty and "." steps lead nowhere: "a//./b" is walked as "a", then "b". A name made of
    // nothing else leaves the list empty and is refused below.
    std::erase_if(names, [](std::string_view name) { return name.empty() || name == "."; });
    if (!path || names.empty()) throw std::invalid_argument("not a name inside a folder: " + std::string(relative));
    const std::string name(names.back());
    names.pop_back();

    if (makeFolders) std::filesystem::create_directories(folder);
    // No O_NOFOLLOW here: the folder itself may be reached through a link, only the steps below it
    // may not.
    Descriptor holder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const std::string_view step : names) {
        if (holder.get() < 0) break;
        const std::string each(step);
        // A step that exists already is fine at this point; the openat below then fails if it is a
        // link or no folder.
        if (makeFolders && mkdirat(holder.get(), each.c_str(), 0755) != 0 && errno != EEXIST) {
            // Marks the walk as failed while errno still holds mkdirat's reason for the message.
            holder.replace(-1);
        } else {
            holder.replace(openat(holder.get(), each.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
    }
    if (holder.get() < 0) fail(errno, "cannot reach", *path);
    return {std::move(holder), name, *path};
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    // A file that shrank since its size was taken gives fewer bytes and counts as unreadable.
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

void writeFile(const Path& path, std::string_view content, FileAccess access) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's own folder because rename cannot cross file systems. mkstemp
    // replaces the six X's in place, so `draft` then holds the real name.
    std::string draft = path.string() + ".part-XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) fail(errno, "cannot write", path);

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    if (writeAndClose(descriptor, content, mode) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Saved first, because removing the draft may overwrite errno.
    const int error = errno;
    std::remove(draft.c_str());
    fail(error, "cannot write", path);
}

std::optional<Path> pathInside(const Path& folder, std::string_view relative) {
    using namespace std::string_view_literals;
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    // The sv suffix keeps the NUL in the set; as a plain C string it would end after the
    // backslash.
    if (relative.find_first_of("\\\0"sv) != std::string_view::npos) return std::nullopt;
    for (const std::string_view name : split(relative, '/')) {
        // Only a whole step of two dots is refused; a name such as "a..b" passes.
        if (name == "..") return std::nullopt;
    }
    return folder / relative;
}

void writeFileInside(const Path& folder, std::string_view relative, std::string_view content) {
    const PlaceInside place = placeInside(folder, relative, true);
    const int at = place.holder.get();

    // Beside its place, under a name that no one else takes.
    static std::atomic<unsigned> drafts = 0;
    std::string draft;
    int descriptor = -1;
    do {
        draft = fmt::format("{}.part-{}-{}", place.name, getpid(), drafts++);
        // O_EXCL refuses a name that exists, even as a link, and the loop then tries the next
        // number.
        descriptor = openat(at, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (descriptor < 0 && errno == EEXIST);
    if (descriptor < 0) fail(errno, "cannot write", place.path);

    // renameat swaps the directory entry, so a link in the file's place is replaced and its target
    // stays untouched.
    if (writeAndClose(descriptor, content, 0644) && renameat(at, draft.c_str(), at, place.name.c_str()) == 0) return;
    const int error = errno;
    unlinkat(at, draft.c_str(), 0);
    fail(error, "cannot write", place.path);
}

bool removeFileInside(const Path& folder, std::string_view relative) {
    try {
        const PlaceInside place = placeInside(folder, relative, false);
        // With no flags unlinkat refuses a folder, which gives false.
        return unlinkat(place.holder.get(), place.name.c_str(), 0) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

Path appPackageFolder() {
    // Goes up from the program file twice: /opt/x/bin/game gives /opt/x/share/inkblade.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "inkblade";
}

TemporaryFolder::TemporaryFolder(const Path& parent) {
    std::string name = parent / "inkblade-XXXXXX";
    if (!mkdtemp(name.data())) fail(errno, "cannot make a folder in", parent);
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace ink
