#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// Four numbers, the most significant first, so the newer of two versions compares greater.
using Version = std::array<std::int64_t, 4>;

/// Up to four whole numbers joined by points; missing ones are 0. Any other text is no version.
std::optional<Version> parseVersion(std::string_view text);

std::string versionText(const Version& version);

/// The version of the update that lies in the cache, if one does.
std::optional<Version> installedVersion();
void setInstalledVersion(const Version& version);

}  // namespace ink
