#include "game/tables/xml_rank.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(RankHelp, label, text)

const Table<RankHelp> g_rank{"xml_rank", "g_rank"};

}  // namespace ink
