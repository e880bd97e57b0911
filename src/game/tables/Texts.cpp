/*
 * Holds the text table of one edition at a time and builds wording from it. Loading replaces the
 * table and its edition together; lookups then go by key, and `commonText` announces a missing key
 * through a signal. Patterns are first cut into wording and placeholders, and the values go in as
 * the pieces are joined.
 */
#include "game/tables/Texts.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/tables/TextEdition.h"
#include "platform/base/Log.h"
#include "platform/base/Lookup.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

using TextTable = std::map<std::string, std::string, std::less<>>;

// Counts both marks, so a number has at most two digits, as in "{12}" or "#12#".
constexpr std::size_t LONGEST_PLACEHOLDER = 4;

TextTable g_language_text;
Edition g_text_edition = Edition::Chinese;

// Gives nothing for a file that cannot be read, is not JSON or holds a value other than text, so
// that the next folder is tried.
std::optional<TextTable> readTable(const Path& file) {
    const auto content = readFile(file);
    if (!content) return std::nullopt;
    try {
        return nlohmann::json::parse(*content).get<TextTable>();
    } catch (const nlohmann::json::exception& error) {
        logWarning("{} is no text table: {}", file.string(), error.what());
        return std::nullopt;
    }
}

std::optional<TextPiece> placeholderAtStart(std::string_view text) {
    const bool countsFromOne = text.starts_with('#');
    // The search starts at 1 so that the opening "#" is not taken for the closing one. In "#1#"
    // the end is 2 and the index becomes 0; "{1}" has the same end but index 1.
    const std::size_t end = text.substr(0, LONGEST_PLACEHOLDER).find(countsFromOne ? '#' : '}', 1);
    if (end == std::string_view::npos) return std::nullopt;

    const std::string_view digits = text.substr(1, end - 1);
    if (!isDigits(digits)) return std::nullopt;
    const int number = static_cast<int>(*parseInteger(digits));
    return TextPiece{text.substr(0, end + 1), countsFromOne ? number - 1 : number};
}

}  // namespace

Signal<std::string_view> textMissing;

std::string TextValue::wholeOrNumber(double value) {
    // This is 2 to the power 63, from which on the cast would be undefined. NaN fails the first
    // test below and infinity the second.
    constexpr double BEYOND_INT64 = 9223372036854775808.0;
    const bool isWhole = std::trunc(value) == value && std::abs(value) < BEYOND_INT64;
    return isWhole ? std::to_string(static_cast<std::int64_t>(value)) : formatNumber(value);
}

void loadTexts(Edition edition, const std::vector<Path>& folders) {
    const char* name = edition == Edition::Vietnamese ? "language_vi.json" : "language_zh-Hans.json";
    for (const Path& folder : folders) {
        if (auto table = readTable(folder / "Language" / name)) {
            // Reached only with a fully parsed table, so a failed load leaves the former texts and
            // edition in force.
            g_language_text = std::move(*table);
            g_text_edition = edition;
            return;
        }
    }
    throw std::runtime_error(fmt::format("the text table {} is missing", name));
}

Edition textEdition() {
    return g_text_edition;
}

const std::string* findText(std::string_view key) {
    return findIn(g_language_text, key);
}

std::string commonText(std::string_view key) {
    if (const std::string* text = findText(key)) return *text;
    textMissing.emit(key);
    return "nil";
}

std::string refusalKey(std::string_view stem, std::int64_t code) {
    std::string key = std::string(stem) + std::to_string(code);
    return findText(key) ? key : "common.label.unknowError";
}

std::vector<TextPiece> cutAtPlaceholders(std::string_view pattern) {
    std::vector<TextPiece> pieces;
    std::size_t position = 0;
    while ((position = pattern.find_first_of("{#", position)) != std::string_view::npos) {
        const auto placeholder = placeholderAtStart(pattern.substr(position));
        if (!placeholder) {
            // A lone mark stays part of the wording: "a{b{0}" gives "a{b" and then the
            // placeholder.
            ++position;
            continue;
        }
        if (position > 0) pieces.push_back({pattern.substr(0, position)});
        pieces.push_back(*placeholder);
        pattern.remove_prefix(position + placeholder->text.size());
        position = 0;
    }
    if (!pattern.empty()) pieces.push_back({pattern});
    return pieces;
}

std::string fillPlaceholders(std::string_view pattern, TextValues values) {
    std::string filled;
    for (const TextPiece& piece : cutAtPlaceholders(pattern)) {
        // Wording has index -1, and so does "#0#"; both keep their own text.
        const bool hasValue = piece.valueIndex >= 0 && piece.valueIndex < std::ssize(values);
        filled += hasValue ? values.begin()[piece.valueIndex].text : piece.text;
    }
    return filled;
}

}  // namespace ink
