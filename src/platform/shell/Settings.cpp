/*
 * Reads the deployment's settings from a flat JSON file and hands them out by key and kind.
 * Lookups of required and optional values share one typed check, which turns a missing key or a
 * wrong kind into a SettingsError that names the key.
 */
#include "platform/shell/Settings.h"

#include <fmt/format.h>

#include "platform/base/Files.h"

namespace ink {
namespace {

// The stored kind must match exactly: a port written as the text "8080" is refused as a whole
// number. The reference points into the map, so replacing that key's value changes or ends what it
// refers to.
template <typename T>
const T& required(const FlatJson& values, std::string_view key, std::string_view kind) {
    const auto found = values.find(key);
    if (found == values.end()) throw SettingsError(fmt::format("the setting \"{}\" is missing", key));
    const T* value = std::get_if<T>(&found->second);
    if (!value) throw SettingsError(fmt::format("the setting \"{}\" must be {}", key, kind));
    return *value;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    const auto content = readFile(file);
    if (!content) throw SettingsError(fmt::format("cannot read the settings file {}", file.string()));

    Settings loaded;
    try {
        loaded.values = parseFlatJson(*content);
    } catch (const std::runtime_error& error) {
        // Adds the file name, which the JSON parser's own message cannot know.
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
    return loaded;
}

const std::string& Settings::text(std::string_view key) const {
    const std::string& value = required<std::string>(values, key, "a text");
    if (value.empty()) throw SettingsError(fmt::format("the setting \"{}\" is empty", key));
    return value;
}

std::int64_t Settings::integer(std::string_view key) const {
    return required<std::int64_t>(values, key, "a whole number");
}

std::string Settings::textOr(std::string_view key, std::string_view fallback) const {
    // The fallback stands in for a missing key alone; a text that is present but empty comes back
    // empty.
    return has(key) ? required<std::string>(values, key, "a text") : std::string(fallback);
}

std::int64_t Settings::integerOr(std::string_view key, std::int64_t fallback) const {
    return has(key) ? integer(key) : fallback;
}

bool Settings::has(std::string_view key) const {
    return values.contains(key);
}

void Settings::set(std::string key, JsonScalar value) {
    values.insert_or_assign(std::move(key), std::move(value));
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace ink
