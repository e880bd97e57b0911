#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/shell/FlatJson.h"

namespace ink {

/// One line that names the file or the key at fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What differs between deployments: hosts, pages and secrets. See docs/settings.md for the keys.
class Settings {
public:
    /// Throws SettingsError.
    static Settings load(const std::filesystem::path& file);

    /// A required value. Throws SettingsError when it is missing, empty or of another kind.
    const std::string& text(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;

    /// An optional value. One of another kind is still an error.
    std::string textOr(std::string_view key, std::string_view fallback) const;
    std::int64_t integerOr(std::string_view key, std::int64_t fallback) const;

    bool has(std::string_view key) const;
    void set(std::string key, JsonScalar value);

private:
    FlatJson values;
};

/// The settings of this run; empty until the shell has started.
Settings& settings();

}  // namespace ink
