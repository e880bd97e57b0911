/*
 * Loads the art rows and finds the one that describes a path. Each line is split into words and
 * parsed into a Row, and add() then expands braces, calling itself until none are left. Finished
 * rows go into `all`, while `exact` and `patterns` hold indexes into it, so its rows must keep
 * their places. The patterns are sorted after loading, and find() relies on that order to meet the
 * longest match first.
 */
#include "sandbox/art/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "sandbox/art/Recipes.h"
#include "sandbox/art/SourceLines.h"

namespace ink::sandbox::paint {
namespace {

/// Splits at spaces outside double quotes, and drops the quotes.
std::vector<std::string> words(std::string_view line) {
    // The last element is the word being built, so there must be one from the start. A space opens
    // a new word only if this one has letters, so runs of spaces add nothing and no empty word is
    // returned.
    std::vector<std::string> result(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (letter != ' ' || quoted) {
            result.back() += letter;
        } else if (!result.back().empty()) {
            result.emplace_back();
        }
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
    if (result.back().empty()) result.pop_back();
    return result;
}

void readSize(Row& row, const std::string& word) {
    constexpr double LARGEST = 2048;
    const auto sides = split(word, 'x');
    // Anything but two parts leaves the row's sides at the zeros parseRow gave them, which the
    // check below rejects: "64x32" passes, "64" throws.
    if (sides.size() == 2) {
        std::istringstream(std::string(sides[0])) >> row.width;
        std::istringstream(std::string(sides[1])) >> row.height;
    }
    if (std::min(row.width, row.height) <= 0 || std::max(row.width, row.height) > LARGEST) {
        throw std::runtime_error("bad size " + word);
    }
}

Row parseRow(const std::string& feature, const std::string& line) {
    const auto parts = words(line);
    if (parts.size() < 2) throw std::runtime_error("a row needs a path and a recipe");
    Row row{parts[0], feature, parts[1], 0, 0, {}, {}};
    for (auto word = parts.begin() + 2; word != parts.end(); ++word) {
        const auto equals = word->find('=');
        // A leading digit marks a size, so option names cannot start with one. Reading front()
        // relies on words() returning no empty word.
        if (std::isdigit(static_cast<unsigned char>(word->front()))) {
            readSize(row, *word);
        } else {
            // Splits at the first "=", so a value may contain more of them. A word without one
            // becomes an option with an empty value, and a repeated name keeps its last value.
            row.options[word->substr(0, equals)] = equals == word->npos ? "" : word->substr(equals + 1);
        }
    }
    checkRow(row);
    return row;
}

/// "a,01..03" gives a, 01, 02 and 03.
std::vector<std::string> alternatives(std::string_view list) {
    std::vector<std::string> result;
    for (const std::string_view piece : split(list, ',')) {
        const std::string item(piece);
        const auto dots = item.find("..");
        if (dots == item.npos) {
            result.push_back(item);
            continue;
        }
        // The length of the first number sets the padding: "01..03" pads to two digits, while
        // "8..11" gives 8, 9, 10, 11. std::stoi stops at the dots. A range that runs backwards
        // gives nothing.
        for (int n = std::stoi(item), last = std::stoi(item.substr(dots + 2)); n <= last; ++n) {
            result.push_back(fmt::format("{:0{}}", n, dots));
        }
    }
    return result;
}

void substitute(Options& options, std::string_view mark, std::string_view text) {
    for (auto& [name, value] : options) value = replaceAll(value, mark, text);
}

/// What the one "*" of the pattern stands for in the path: letters, digits and underscores.
std::optional<std::string_view> match(std::string_view pattern, std::string_view path) {
    const auto star = pattern.find('*');
    // The star must stand for at least one letter. This also keeps the start and end of the
    // pattern from overlapping in a short path, and the length below from wrapping round.
    if (path.size() < pattern.size()) return std::nullopt;
    if (!path.starts_with(pattern.substr(0, star)) || !path.ends_with(pattern.substr(star + 1))) return std::nullopt;
    const auto middle = path.substr(star, path.size() - pattern.size() + 1);
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (!std::ranges::all_of(middle, isNameLetter)) return std::nullopt;
    return middle;
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder) {
    forEachLine(folder, ".art",
                [this](const std::string& feature, const std::string& line) { add(parseRow(feature, line)); });
    // Longest first; patterns of equal length stay in the order they were read.
    std::ranges::stable_sort(patterns, std::greater{}, [this](std::size_t index) { return all[index].path.size(); });
}

void Catalogue::add(const Row& row) {
    const auto open = row.path.find('{');
    if (open == row.path.npos) {
        if (row.path.find('*') == row.path.npos) {
            // The index is taken before the row is appended. For a repeated path emplace keeps the
            // earlier row, so find() returns that one, though rows() lists both.
            exact.emplace(row.path, all.size());
        } else {
            patterns.push_back(all.size());
        }
        all.push_back(row);
        return;
    }
    const auto close = row.path.find('}', open);
    if (close == row.path.npos) throw std::runtime_error("a brace is not closed");
    std::size_t index = 0;
    // Expands the first braces only; the nested add() handles the rest. So "a{1,2}b{3,4}" with an
    // option `x|y` gives x to a1b3 and a1b4, and y to a2b3 and a2b4.
    for (const std::string& choice : alternatives(row.path.substr(open + 1, close - open - 1))) {
        Row one = row;
        one.path.replace(open, close - open + 1, choice);
        for (auto& [name, value] : one.options) {
            const auto values = split(value, '|');
            if (values.size() > 1) one.turns[name] = value;
            // Starts again when there are more choices than values: three choices with `x|y` get
            // x, y, x. Deeper calls then see a single value, so `turns` keeps what the first
            // braces recorded.
            value = std::string(values[index % values.size()]);
        }
        substitute(one.options, "$1", choice);
        add(one);
        ++index;
    }
}

// Returns a copy, so filling in the path and "$*" leaves the stored pattern ready for the next
// lookup. An exact row wins over every pattern.
std::optional<Row> Catalogue::find(std::string_view path) const {
    if (const auto found = exact.find(path); found != exact.end()) return all[found->second];
    for (const std::size_t index : patterns) {
        const auto middle = match(all[index].path, path);
        if (!middle) continue;
        Row row = all[index];
        row.path = path;
        substitute(row.options, "$*", *middle);
        return row;
    }
    return std::nullopt;
}

}  // namespace ink::sandbox::paint
