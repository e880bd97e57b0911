#pragma once

#include "game/tables/Table.h"
#include "game/tables/UseGain.h"

namespace ink {

inline constexpr int INNER_FORCE_LAST_ROUND = 3;
inline constexpr int INNER_FORCE_TOP_LEVEL = 50;

/// What the inner force adds to the lead role at one level.
struct InnerForceLevel {
    int life{};
    int atk{};
    int def{};
    int knowing{};
    int crit{};
    int back{};
    int dodge{};
    /// Needed to leave this level.
    int exp{};
    /// The role level needed to reach this level.
    int roleLvlLimit{};
};

struct InnerForceRound {
    /// The levels of the round before this one at which moving on is offered, and allowed.
    int showLevel{};
    int changeLevel{};
    TableMap<InnerForceLevel> force;
};

/// The attribute numbering of the marrow-wash pills, which is not that of equipment.
enum class WashAttribute { Attack, Defence, Life, Knowing, Crit, Dodge, Back };

struct MarrowWash : InnerForceNeed {
    /// By `WashAttribute`.
    TableMap<UseGain> attries;
    /// Unread.
    int needrolelvl{};
};

/// A kind of practice. Unread: the practices are priced from the price table and paid by the server.
struct InnerForcePractice {
    double cost{};
    int rewardExp{};
    int crit{};
    int critAdd{};
    int costSplit{};
    double costStep{};
    double costMax{};
};

struct InnerForceConfig {
    /// Rounds count from 0.
    TableMap<InnerForceRound> round;
    /// By the item model of the pill.
    TableMap<MarrowWash> wash;
    TableMap<InnerForcePractice> practice;
};

extern const Table<InnerForceConfig> g_innerforce;

}  // namespace ink
