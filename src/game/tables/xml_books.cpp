/*
 * Reads the book exchange: the resource kinds and the books priced in them.
 */
#include "game/tables/xml_books.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(BookResourceKind, name, icon)
TABLE_ROW(BookExchange, name, quality, index, needs)
TABLE_ROW(BookTable, reses, books)

const Table<BookTable> g_books{"xml_books", "g_books"};

}  // namespace ink
