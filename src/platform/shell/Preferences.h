#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/shell/FlatJson.h"

namespace ink {

/// The values that outlast a run. A number stored as text reads back as that number, and the other way round.
class Preferences {
public:
    /// Reads the file. A damaged one is kept beside it under another name, and the store starts empty.
    void open(std::filesystem::path path);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    double getFloat(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, double value);
    void setBool(std::string_view key, bool value);

    /// Writes the file if anything changed. A failure is logged, and the next flush tries again.
    void flush();
    /// Forgets every value, in the file too.
    void purge();

    const std::filesystem::path& path() const { return file; }

private:
    void set(std::string_view key, JsonScalar value);

    std::filesystem::path file;
    FlatJson values;
    bool changed = false;
};

/// The store of this run; it has no file until the shell has started.
Preferences& preferences();

}  // namespace ink
