#pragma once

#include <gtest/gtest.h>

#include "game/tables/TableFolders.h"

namespace ink::test {

/// Puts the tables of an edition ("zh" or "vi") of the sample world in force.
inline void useTables(std::string_view edition) {
    setTableFolders({}, packagedTables(edition));
}

}  // namespace ink::test

/// The cross-reference check: an id that one table names is a row of another. Stream the referrer after it.
#define EXPECT_ROW(table, id) EXPECT_TRUE((table).find(id) != nullptr) << #table " has no row " << (id) << " for "

/// The same where 0 stands for none.
#define EXPECT_ROW_OR_NONE(table, id) \
    EXPECT_TRUE((id) == 0 || (table).find(id) != nullptr) << #table " has no row " << (id) << " for "
