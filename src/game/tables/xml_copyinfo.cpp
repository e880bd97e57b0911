/*
 * Binds the drop lists to their module, with each row giving `id` and `quality`.
 */
#include "game/tables/xml_copyinfo.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(CopyDrop, id, quality)

const IdTable<List<CopyDrop>> g_copyinfoConfig{"xml_copyinfo", "g_copyinfoConfig"};

}  // namespace ink
