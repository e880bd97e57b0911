/*
 * Feeds the lines of a folder's matching files to a callback, without entering subfolders.
 */
#include "sandbox/art/SourceLines.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace ink::sandbox::paint {

void forEachLine(const std::filesystem::path& folder, std::string_view extension,
                 const std::function<void(const std::string&, const std::string&)>& take) {
    // The set supplies the name order, since a directory iterator promises none.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    for (const auto& file : files) {
        const std::string stem = file.stem().string();
        std::ifstream input(file);
        int number = 0;
        for (std::string line; std::getline(input, line);) {
            // Skipped lines are counted too, so the number in an error matches the file.
            ++number;
            // The blank test must come first, because `front` needs a line that is not empty.
            if (line.find_first_not_of(' ') == line.npos || line.front() == '#') continue;
            try {
                take(stem, line);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
            }
        }
    }
}

}  // namespace ink::sandbox::paint
