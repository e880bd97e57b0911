#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/tables/TableFolders.h"
#include "platform/base/Files.h"

namespace ink::test {

/// Puts the tables of an edition ("zh" or "vi") of the sample world in force.
inline void useTables(std::string_view edition) {
    setTableFolders({}, packagedTables(edition));
}

/// While it lives, the Chinese tables are read with one shipped table changed: the first `found` in its text gives way
/// to `replacement`. A change that finds nothing fails the test and leaves the tables as shipped.
class EditedTable {
public:
    EditedTable(std::string_view table, std::string_view found, std::string_view replacement) {
        const std::string file = std::string(table) + ".table";
        std::optional<std::string> text = readFile(packagedTables("zh") / file);
        const std::size_t at = text ? text->find(found) : std::string::npos;
        if (at == std::string::npos) {
            ADD_FAILURE() << "no \"" << found << "\" in " << file;
            return;
        }
        text->replace(at, found.size(), replacement);
        writeFile(cache.path() / file, *text);
        setTableFolders(cache.path(), packagedTables("zh"));
    }
    EditedTable(const EditedTable&) = delete;
    EditedTable& operator=(const EditedTable&) = delete;
    ~EditedTable() { useTables("zh"); }

private:
    TemporaryFolder cache;
};

}  // namespace ink::test

/// The cross-reference check: an id that one table names is a row of another. Stream the referrer after it.
#define EXPECT_ROW(table, id) EXPECT_TRUE((table).find(id) != nullptr) << #table " has no row " << (id) << " for "

/// The same where 0 stands for none.
#define EXPECT_ROW_OR_NONE(table, id) \
    EXPECT_TRUE((id) == 0 || (table).find(id) != nullptr) << #table " has no row " << (id) << " for "
