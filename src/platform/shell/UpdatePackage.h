#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ink {

inline constexpr std::uint64_t MAX_UNPACKED_SIZE = std::uint64_t{512} << 20;

/// Unpacks a zip archive over a folder, all of it or nothing. Throws, leaving the folder as it was, for an entry that
/// would leave the folder, a link, a bad checksum or content over `maxSize`.
void installPackage(std::string_view archive, const std::filesystem::path& target,
                    std::uint64_t maxSize = MAX_UNPACKED_SIZE);

}  // namespace ink
