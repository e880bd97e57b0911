#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/base/TableValue.h"

namespace ink::convert {

/// Derives another edition's texts from the Chinese ones. Its files hold lines `中文 => translation`.
/// A text is translated line by line, and the blanks around a line are kept. An entry with `%d` in
/// place of every run of digits serves all texts that differ only in their numbers.
class Glossary {
public:
    /// Reads every `.txt` file of the folder. Where two files hold one text, the first by name counts.
    explicit Glossary(const std::filesystem::path& folder);

    /// A text without Chinese comes back as it is; so does an unknown one, which is remembered.
    std::string translate(std::string_view text);

    /// Translates every text in a value.
    TableValue translateAll(const TableValue& value);

    /// Throws a `TableError` that lists the texts that had no entry, if there were any.
    void requireComplete() const;

private:
    void readEntries(const std::filesystem::path& file);
    std::string translateLine(const std::string& line);

    std::map<std::string, std::string> entries;
    std::set<std::string> untranslated;
};

}  // namespace ink::convert
