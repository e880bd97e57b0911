/*
 * Translates Chinese texts line by line with entries read from the .txt files of a folder. A line
 * is looked up as it stands, then with its numbers replaced by slots, so that one entry serves all
 * numbers. A line found neither way passes through unchanged and is remembered. `requireComplete`
 * therefore belongs after all translating: it then reports the missing texts together in one
 * error.
 */
#include "converter/Glossary.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "converter/Readings.h"
#include "converter/XmlConfigStore.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace ink::convert {
namespace {

constexpr std::string_view ARROW = " => ";
constexpr std::string_view NUMBER_SLOT = "%d";
constexpr std::string_view DIGITS = "0123456789";

bool holdsChinese(std::string_view text) {
    // Vietnamese letters lie below this range, so translations pass. Chinese punctuation such as
    // U+3002 lies below it too and does not count by itself.
    return std::ranges::any_of(toCodePoints(text), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

/// Replaces each run of digits by a slot and returns the runs.
std::vector<std::string> extractNumbers(std::string& text) {
    std::vector<std::string> numbers;
    // "第12关共3层" becomes "第%d关共%d层" and returns 12 and 3. The search goes on from the slot just
    // written, which holds no digit, so it moves forward each time.
    for (std::size_t at = text.find_first_of(DIGITS); at != std::string::npos; at = text.find_first_of(DIGITS, at)) {
        numbers.push_back(text.substr(at, text.find_first_not_of(DIGITS, at) - at));
        text.replace(at, numbers.back().size(), NUMBER_SLOT);
    }
    return numbers;
}

std::string insertNumbers(std::string text, const std::vector<std::string>& numbers) {
    // Slots are filled from left to right, so a translation must mention the numbers in the order
    // of the source. Numbers beyond the last slot are dropped.
    for (const std::string& number : numbers) {
        const std::size_t slot = text.find(NUMBER_SLOT);
        if (slot != std::string::npos) text.replace(slot, NUMBER_SLOT.size(), number);
    }
    return text;
}

}  // namespace

Glossary::Glossary(const std::filesystem::path& folder) {
    for (const auto& file : filesIn(folder, ".txt")) readEntries(file);
}

void Glossary::readEntries(const std::filesystem::path& file) {
    std::ifstream lines(file);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        const std::size_t arrow = line.find(ARROW);
        const bool hasArrow = arrow != std::string::npos;
        // Only a line without an arrow can be blank or a comment: "# a => b" is read as an entry.
        if (!hasArrow && (trim(line).empty() || line.starts_with('#'))) continue;

        const std::string translation(hasArrow ? trim(line.substr(arrow + ARROW.size())) : "");
        // Any other line without an arrow gets an empty translation here and so fails the same
        // check as an entry with nothing after its arrow.
        if (translation.empty() || holdsChinese(translation)) {
            throw TableError(
                fmt::format("{}, line {}: expected 'text{}translation'", file.string(), lineNumber, ARROW));
        }
        entries.emplace(trim(line.substr(0, arrow)), translation);
    }
}

std::string Glossary::translateLine(const std::string& line) {
    // The exact entry goes first, so a text with one particular number can have wording of its own
    // beside the general pattern.
    if (const auto exact = entries.find(line); exact != entries.end()) return exact->second;

    std::string pattern = line;
    const std::vector<std::string> numbers = extractNumbers(pattern);
    if (const auto general = entries.find(pattern); general != entries.end()) {
        return insertNumbers(general->second, numbers);
    }
    untranslated.insert(line);
    return line;
}

std::string Glossary::translate(std::string_view text) {
    std::string result;
    for (const std::string& line : splitAt(text, "\n")) {
        const std::string core(trim(line));
        // Only the trimmed part is looked up and replaced, so indentation and trailing blanks
        // survive. Lines without Chinese are not looked up and never count as missing.
        result += holdsChinese(core) ? replaceAll(line, core, translateLine(core)) : line;
        result += '\n';
    }
    // The loop ends every line with a break, so the last one is taken off again unless the text
    // had it: "a\nb" keeps its single break.
    if (!text.empty() && !text.ends_with('\n')) result.pop_back();
    return result;
}

TableValue Glossary::translateAll(const TableValue& value) {
    if (const std::string* text = value.text()) return translate(*text);
    if (!value.isTable()) return value;

    TableValue table = TableValue::table();
    // Keys stay as they are, since other data may refer to them; only texts among the values are
    // translated, at any depth.
    for (const auto& [key, member] : value.pairs()) table.set(key, translateAll(member));
    return table;
}

void Glossary::requireComplete() const {
    if (untranslated.empty()) return;
    throw TableError(fmt::format("the glossary lacks these texts:\n{}", fmt::join(untranslated, "\n")));
}

}  // namespace ink::convert
