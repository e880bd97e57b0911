/*
 * Defines the title table and finds a title through its group.
 */
#include "game/tables/xml_titles.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TitleConfig, icon, desc)
TABLE_ROW(TitleGroup, name, titles)

const IdTable<TitleGroup> g_titles{"xml_titles", "g_titles"};

const TitleConfig* findTitle(int type_id, int title_id) {
    const TitleGroup* group = g_titles.find(type_id);
    // Title ids are looked up only within their group, so both ids are needed.
    return group ? group->titles.find(title_id) : nullptr;
}

}  // namespace ink
