/*
 * Holds the preferences in memory as flat JSON scalars and writes them to their file on request.
 * Setters change the map and raise a flag, and flush writes the file when that flag is up. Getters
 * go through the text form of a value, which is what lets numbers and texts stand in for each
 * other.
 */
#include "platform/shell/Preferences.h"

#include <cmath>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

/// Moves a file to the first free name of "<name>.damaged", "<name>.damaged2" and so on.
bool keepAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    for (int copy = 2; ink_isFileExist(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    return !error;
}

}  // namespace

void Preferences::open(Path path) {
    file = std::move(path);
    values.clear();
    changed = false;
    // A file that does not exist yet is no error: the path is kept, and the first flush after a
    // change creates it.
    if (!ink_isFileExist(file)) return;

    try {
        values = parseFlatJson(readFile(file).value_or(""));
    } catch (const std::runtime_error& error) {
        logError("the preferences are damaged ({}); starting with empty ones", error.what());
        // What cannot be kept aside is never written over.
        if (!keepAside(file)) file.clear();
    }
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::string(fallback);
    return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

std::int64_t Preferences::getInteger(std::string_view key, std::int64_t fallback) const {
    const std::string text = getString(key);
    if (const auto integer = parseInteger(text)) return *integer;
    const auto number = parseNumber(text);
    // A text that is no whole number is tried as a fraction and rounded down, so 2.7 reads as 2
    // and -1.5 as -2.
    return number ? floorToInt64(*number) : fallback;
}

double Preferences::getFloat(std::string_view key, double fallback) const {
    return parseNumber(getString(key)).value_or(fallback);
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // Apart from a missing or empty value, which gives the fallback, whatever is not exactly
    // "true" reads as false, even a stored 1.
    return text.empty() ? fallback : text == "true";
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::setInteger(std::string_view key, std::int64_t value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, double value) {
    // JSON has no form for these, and the next start would find the file damaged.
    if (std::isfinite(value)) set(key, value);
}

void Preferences::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Preferences::set(std::string_view key, JsonScalar value) {
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::flush() {
    // The path is empty before open and after a damaged file could not be moved aside; the values
    // then live in memory alone.
    if (!changed || file.empty()) return;
    try {
        writeFile(file, printFlatJson(values), FileAccess::OwnerOnly);
        // Reached after a successful write, so a failed one leaves the flag up for the next flush.
        changed = false;
    } catch (const std::exception& error) {
        logError("cannot save the preferences: {}", error.what());
    }
}

void Preferences::purge() {
    values.clear();
    // Raised by hand, or flush would skip the write when nothing else had changed and the old
    // values would stay in the file.
    changed = true;
    flush();
}

Preferences& preferences() {
    static Preferences instance;
    return instance;
}

}  // namespace ink
