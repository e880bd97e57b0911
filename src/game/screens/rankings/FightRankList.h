#pragma once

#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// One day's whole ranking of the ranking activity, over its popup. The player's own row is marked, and the list
/// opens on it when it lies further down.
class FightRankList : public Dialog {
public:
    static constexpr double ROW_HEIGHT = 24.5;

    explicit FightRankList(RankActivityDayInfo shown);

    ScrollView& list() const { return *view; }

private:
    void addRow(const RankActivityPlayer& player, double top);

    RankActivityDayInfo ranking;
    Handle<ScrollView> view;
};

}  // namespace ink
