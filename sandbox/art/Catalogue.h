#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink::sandbox::paint {

using Options = std::map<std::string, std::string, std::less<>>;

/// What the catalogue says about one path. Sheets and bitmap fonts are named without an extension.
struct Row {
    std::string path;
    std::string feature;
    std::string recipe;
    double width = 0, height = 0;
    Options options;
    /// The whole `x|y|z` of each option that the row's first braces took in turns.
    Options turns;
};

/// The rows of `content/art/*.art`; docs/art.md describes the format.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& folder);

    /// The row of that very path, or else of the longest pattern that it matches.
    std::optional<Row> find(std::string_view path) const;
    const std::vector<Row>& rows() const { return all; }

private:
    void add(const Row& row);

    std::vector<Row> all;
    std::map<std::string, std::size_t, std::less<>> exact;
    std::vector<std::size_t> patterns;
};

}  // namespace ink::sandbox::paint
