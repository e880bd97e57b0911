#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace ink {

class Owner;

/// Downloads an update package and installs all of it or nothing.
struct InkUpdate {
    std::string packageUrl;
    std::filesystem::path targetFolder;
    /// Told the progress from 0 to 100, repeatedly.
    std::function<void(double percent)> onPercent{};
    /// Called once, at the end.
    std::function<void(bool nothingInstalled)> onPackageDown{};

    /// Starts the download, which needs this object no longer. It is abandoned when `owner` ends.
    void downloadPackage(Owner& owner) const;
};

}  // namespace ink
