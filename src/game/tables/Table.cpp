/*
 * Keeps a registry of the rule tables and loads each from its module's text on first use. A
 * table's constructor enters it in the registry; the first access parses the module, picks the
 * table by its global name and hands it to the typed loader. A change of folders unloads the
 * tables, so the next access reads from the new place.
 */
#include "game/tables/Table.h"

#include <mutex>

#include "game/tables/Cell.h"
#include "game/tables/TableFolders.h"
#include "platform/base/Files.h"
#include "platform/base/TableText.h"

namespace ink {
namespace fs = std::filesystem;
namespace {

struct Registry {
    std::vector<const TableBase*> tables;
    fs::path cache;
    fs::path package;
    /// The game reads tables on one thread, but a sandbox in the same process may read them on its own.
    std::recursive_mutex loading;
};

// Built on first use, so tables that are globals can register from their constructors whatever the
// order of static initialisation.
Registry& registry() {
    static Registry instance;
    return instance;
}

std::string moduleText(std::string_view module) {
    const std::string fileName = fmt::format("{}{}", module, TABLE_MODULE_EXTENSION);
    const fs::path package = registry().package.empty() ? packagedTables("zh") : registry().package;
    for (const fs::path& folder : {registry().cache, package}) {
        // An empty folder would make the path relative to the working directory.
        if (folder.empty()) continue;
        if (auto text = readFile(folder / fileName)) return std::move(*text);
    }
    throw TableError(fmt::format("{}: no such module in {}", module, package.string()));
}

}  // namespace

void throwMissingRow(std::string_view table, std::string_view key) {
    throw TableError(fmt::format("{} has no row {}", table, key));
}

TableBase::TableBase(std::string_view inModule, std::string_view globalName, Loader typedLoader)
    : moduleName(inModule), tableName(globalName), loader(typedLoader) {
    registry().tables.push_back(this);
}

TableBase::~TableBase() {
    std::erase(registry().tables, this);
}

void TableBase::load() const {
    const std::scoped_lock lock(registry().loading);
    if (content) return;

    for (const auto& [name, table] : readTableModule(moduleText(moduleName), moduleName)) {
        if (name != tableName) continue;
        // Set only once the loader has returned: if it throws, the table stays unloaded and the
        // next access tries again.
        content = loader(Cell(table, moduleName, tableName));
        return;
    }
    throw TableError(fmt::format("{}: the table {} is missing", moduleName, tableName));
}

void TableBase::unload() const {
    const std::scoped_lock lock(registry().loading);
    content.reset();
}

const void* TableBase::loadedContent() const {
    load();
    return content.get();
}

fs::path packagedTables(std::string_view edition) {
    return appPackageFolder() / "XML_DATA" / edition;
}

void setTableFolders(const fs::path& cache, const fs::path& package) {
    const std::scoped_lock lock(registry().loading);
    // Unchanged folders keep the loaded tables, and with them the references into their rows.
    if (registry().cache == cache && registry().package == package) return;
    registry().cache = cache;
    registry().package = package;
    // Each unload takes the lock again on this thread, which only a recursive mutex permits.
    resetTables();
}

void resetTables() {
    for (const TableBase* table : registry().tables) table->unload();
}

const std::vector<const TableBase*>& allTables() {
    return registry().tables;
}

}  // namespace ink
