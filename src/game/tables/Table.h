#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/tables/TableMap.h"
#include "platform/base/List.h"

namespace ink {

class Cell;

/// What all rule tables share: their names, their place in the registry, and loading on first use.
class TableBase {
public:
    TableBase(const TableBase&) = delete;

    std::string_view module() const { return moduleName; }
    std::string_view name() const { return tableName; }

    /// Loads the table unless it is loaded. Throws a `TableError` that names module, row and field.
    void load() const;
    void unload() const;

protected:
    using Loader = std::shared_ptr<const void> (*)(const Cell&);

    TableBase(std::string_view inModule, std::string_view globalName, Loader typedLoader);
    ~TableBase();

    const void* loadedContent() const;

private:
    std::string_view moduleName;
    std::string_view tableName;
    Loader loader;
    mutable std::shared_ptr<const void> content;
};

/// A read-only rule table. A record is reached with `->`; a map or a list also answers directly.
template <typename Content>
class Table : public TableBase {
public:
    Table(std::string_view inModule, std::string_view globalName) : TableBase(inModule, globalName, &read) {}

    const Content& operator*() const { return *static_cast<const Content*>(loadedContent()); }
    const Content* operator->() const { return &**this; }

    auto find(const auto& key) const { return (**this).find(key); }
    const auto& at(const auto& key) const { return (**this).at(key); }
    bool contains(const auto& key) const { return find(key) != nullptr; }
    auto size() const { return (**this).size(); }
    auto begin() const { return (**this).begin(); }
    auto end() const { return (**this).end(); }

private:
    static std::shared_ptr<const void> read(const Cell& cell) {
        auto typed = std::make_shared<Content>();
        readCell(cell, *typed);
        return typed;
    }
};

/// A table of rows by id.
template <typename Row>
using IdTable = Table<TableMap<Row>>;

}  // namespace ink
