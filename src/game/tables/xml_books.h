#pragma once

#include "game/tables/Table.h"

namespace ink {

struct BookResourceKind {
    std::string name;
    int icon{};
};

struct BookExchange {
    std::string name;
    int quality{};
    /// The place on the exchange screen, from 1.
    int index{};
    /// The price by resource kind. Forgetting the book's skill returns the same.
    TableMap<int> needs;
};

struct BookTable {
    List<BookResourceKind> reses;
    /// By item model.
    TableMap<BookExchange> books;
};

extern const Table<BookTable> g_books;

}  // namespace ink
