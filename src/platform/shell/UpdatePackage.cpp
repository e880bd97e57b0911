/*
 * Installs a zip package over a folder by preparing a complete copy beside it and then exchanging
 * the two. The copy starts as a mirror of the live folder, so files that the package does not
 * mention carry over, and the package is unpacked on top. An error while mirroring or unpacking
 * throws before the live folder is exchanged, and the work folder is removed.
 */
#include "platform/shell/UpdatePackage.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/base/Files.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchiveFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr zip_int64_t MAX_ENTRY_COUNT = 100'000;

[[noreturn]] void refuse(zip_uint64_t entry, std::string_view reason) {
    throw std::runtime_error(fmt::format("entry {} of the package {}", entry + 1, reason));
}

Archive openArchive(std::string_view bytes) {
    // The zero leaves the bytes with the caller and libzip does not copy them, so they must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    if (!archive) {
        // An opened archive owns its source; after a failed opening it still belongs to this
        // function.
        zip_source_free(source);
        throw std::runtime_error("the package is no sound zip archive");
    }
    return archive;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t entry) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, entry, 0, &system, &attributes) != 0) return false;
    // Unix archivers keep the file mode in the upper 16 bits. Mode 0100644 is a regular file and
    // passes, 0120777 is a symbolic link and does not; a kind of 0 means that no type was
    // recorded.
    const auto kind = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

/// Counts the bytes that really come out, since an archive may lie about its sizes.
void unpackFile(zip_t* archive, zip_uint64_t entry, const fs::path& path, std::uint64_t& allowance) {
    const ArchiveFile file(zip_fopen_index(archive, entry, 0), zip_fclose);
    if (!file) refuse(entry, "cannot be read");

    fs::create_directories(path.parent_path());
    // The old file shares its content with the live folder, so it must be unlinked and not written over.
    fs::remove(path);
    std::ofstream output(path, std::ios::binary);
    std::array<char, 16384> chunk{};
    while (const zip_int64_t size = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (size < 0) refuse(entry, "is damaged");
        // Checked before the subtraction, which is unsigned and would wrap round. The allowance is
        // shared by the whole package: with 20000 bytes left, a full chunk of 16384 leaves 3616,
        // and a second full one is refused.
        if (static_cast<std::uint64_t>(size) > allowance) refuse(entry, "is over the size limit");
        allowance -= static_cast<std::uint64_t>(size);
        output.write(chunk.data(), size);
    }
    // Also catches a file that could not be opened, since the stream stays failed from then on.
    if (!output.flush()) refuse(entry, "cannot be written");
}

void unpack(zip_t* archive, const fs::path& folder, std::uint64_t allowance) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0 || count > MAX_ENTRY_COUNT) throw std::runtime_error("the package has no or too many entries");

    for (zip_uint64_t entry = 0; entry < static_cast<zip_uint64_t>(count); ++entry) {
        const char* name = zip_get_name(archive, entry, 0);
        const auto path = pathInside(folder, name ? name : "");
        if (!path) refuse(entry, "leaves the target folder");
        if (!isFileOrFolder(archive, entry)) refuse(entry, "is a link or a device");

        // A zip archive marks a folder by the slash at the end of its name.
        if (std::string_view(name).ends_with('/')) {
            fs::create_directories(*path);
        } else {
            unpackFile(archive, entry, *path, allowance);
        }
    }
}

/// Mirrors a folder cheaply, by hard links where the file system has them. Symbolic links are left behind.
void mirror(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        if (entry.is_symlink()) continue;
        // The iterator gives a folder before its contents, so the parent of each copy already
        // exists.
        const fs::path copy = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directory(copy);
            continue;
        }
        std::error_code error;
        fs::create_hard_link(entry.path(), copy, error);
        if (error) fs::copy_file(entry.path(), copy);
    }
}

/// Puts `next` in the place of `live`: in one step where the file system can, so that a crash finds one or the other.
void swapIn(const fs::path& next, const fs::path& live, const fs::path& spare) {
    // After the exchange the old content lies under `next`, inside the work folder, and goes when
    // the caller removes that.
    if (renameat2(AT_FDCWD, next.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) == 0) return;

    // Without the exchange there is a short time with nothing at `live`. If the second rename
    // fails, the old folder is moved back.
    fs::rename(live, spare);
    std::error_code error;
    fs::rename(next, live, error);
    if (!error) return;
    fs::rename(spare, live);
    throw fs::filesystem_error("cannot move the update into place", error);
}

}  // namespace

void installPackage(std::string_view archive, const fs::path& target, std::uint64_t maxSize) {
    // Opened before anything on disk is touched, so an unreadable package leaves no trace.
    const Archive opened = openArchive(archive);
    fs::create_directories(target);
    // Resolves symbolic links, so that the real folder is exchanged and not a link to it. The
    // folder must exist for this, hence the line above.
    const fs::path live = fs::canonical(target);
    // A sibling of the live folder normally shares its file system, which hard links and renames
    // need.
    const fs::path work = live.string() + ".update";

    // An interrupted run may have left its work folder, whose files would get in the way of the
    // new links.
    fs::remove_all(work);
    try {
        mirror(live, work / "next");
        unpack(opened.get(), work / "next", maxSize);
        swapIn(work / "next", live, work / "old");
    } catch (...) {
        ink_remove_dir(work);
        throw;
    }
    ink_remove_dir(work);
}

}  // namespace ink
