#pragma once

#include "game/tables/Table.h"

namespace ink {

struct TitleConfig {
    /// The animation, "Effect/<icon>".
    std::string icon;
    std::string desc;
};

/// The titles that one event awards.
struct TitleGroup {
    std::string name;
    TableMap<TitleConfig> titles;
};

extern const IdTable<TitleGroup> g_titles;

/// Null when there is no such group or title.
const TitleConfig* findTitle(int type_id, int title_id);

}  // namespace ink
