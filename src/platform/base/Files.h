#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

using Path = std::filesystem::path;

enum class FileAccess { Shared, OwnerOnly };

/// Nothing when the file is absent or cannot be read to its end.
std::optional<std::string> readFile(const Path& path);

/// Writes beside the file's place and renames into it, so a reader finds the old content or the new, whole.
/// Makes the folders on the way. Throws on failure.
void writeFile(const Path& path, std::string_view content, FileAccess access = FileAccess::Shared);

/// `folder / relative` for a name from outside; nothing when it is empty, absolute or could leave the folder.
std::optional<Path> pathInside(const Path& folder, std::string_view relative);

/// Writes as writeFile does, at a name that pathInside allows, and follows no symbolic link below `folder`: a link on
/// the way is an error, and one in the file's place is replaced. Throws on failure.
void writeFileInside(const Path& folder, std::string_view relative, std::string_view content);
/// Removes such a file, following no link below `folder` either. False when there was none to remove.
bool removeFileInside(const Path& folder, std::string_view relative);

/// The folder of the files that ship with the programs: share/inkblade beside the running program's folder.
Path appPackageFolder();

/// A new, empty folder that is removed with its content at the end of the scope.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const Path& parent = std::filesystem::temp_directory_path());
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return folder; }

private:
    Path folder;
};

}  // namespace ink
