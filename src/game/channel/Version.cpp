/*
 * Converts versions to and from dotted text and keeps the installed one in a file of the cache
 * folder. What setInstalledVersion writes through versionText, installedVersion reads back through
 * parseVersion, so a change of format must be made in both.
 */
#include "game/channel/Version.h"

#include <fmt/ranges.h>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

Path versionFile() {
    return cachePath() / "script_version.txt";
}

}  // namespace

std::optional<Version> parseVersion(std::string_view text) {
    const auto parts = split(trim(text), '.');
    Version version{};
    if (parts.size() > version.size()) return std::nullopt;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto number = parseInteger(parts[index]);
        // The digits check also refuses a signed part such as "-1".
        if (!number || !isDigits(parts[index])) return std::nullopt;
        version[index] = *number;
    }
    return version;
}

std::string versionText(const Version& version) {
    return fmt::format("{}", fmt::join(version, "."));
}

std::optional<Version> installedVersion() {
    return parseVersion(readFile(versionFile()).value_or(""));
}

void setInstalledVersion(const Version& version) {
    writeFile(versionFile(), versionText(version));
}

}  // namespace ink
