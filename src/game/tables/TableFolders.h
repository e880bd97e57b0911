#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ink {

class TableBase;

/// The folder of an edition's modules ("zh" or "vi") in the app package.
std::filesystem::path packagedTables(std::string_view edition);

/// Sets where modules are looked for: in the update cache first (empty for none), then in the package.
/// Until it is called, the packaged Chinese tables are used. A change unloads every table.
void setTableFolders(const std::filesystem::path& cache, const std::filesystem::path& package);

/// Unloads every table, for a restart. References into the tables end here.
void resetTables();

/// Every table of the program.
const std::vector<const TableBase*>& allTables();

}  // namespace ink
