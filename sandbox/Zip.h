#pragma once

#include <string>
#include <vector>

namespace ink::sandbox {

struct ZipEntry {
    std::string name;
    std::string content;
    /// A symbolic link to `content`.
    bool isLink = false;
};

/// An uncompressed zip archive, such as an update package.
std::string makeZip(const std::vector<ZipEntry>& entries);

}  // namespace ink::sandbox
