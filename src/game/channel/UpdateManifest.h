#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/channel/Version.h"

namespace ink {

/// What the update service offers. A line that is missing or malformed offers nothing.
struct UpdateManifest {
    static constexpr std::string_view FILE_NAME = "version.txt";
    static constexpr std::string_view PACKAGE_NAME = "update.zip";

    /// Reads the three lines: script version, bundle version, package size.
    static UpdateManifest parse(std::string_view body);

    bool hasBundleNewerThan(std::string_view current) const;
    bool hasScriptNewerThan(const Version& current) const;

    /// The lines as they are shown.
    std::string scriptText, bundleText, sizeText;
    std::optional<Version> script, bundle;
    /// In kilobytes.
    std::optional<double> updateSize;
};

}  // namespace ink
