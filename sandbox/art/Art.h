#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/Edition.h"

namespace ink::sandbox {

/// The stand-in resource host: makes pictures, sheets, bitmap fonts and sounds from the catalogue.
/// Every member may be called from any thread.
class Art {
public:
    /// Reads `art/` and `language/` of the content folder. A faulty row throws, naming file and line.
    explicit Art(const std::filesystem::path& contentDir);
    ~Art();

    /// The bytes of a resource such as "UI/ui_13_14.png", or nothing when the catalogue lacks it.
    /// Throws for a row that cannot be drawn, such as one with an unknown motif.
    std::optional<std::string> file(std::string_view path, Edition edition) const;

    /// The files that ship in the app package.
    std::vector<std::string> packagePaths() const;

    /// One path for each row of the catalogue file `feature`, or of all files when it is empty.
    std::vector<std::string> samplePaths(std::string_view feature = {}) const;

    /// A PNG that shows the pictures and animations among the paths, none wider than `widest` design units.
    std::string contactSheet(const std::vector<std::string>& paths, Edition edition, double widest) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ink::sandbox
