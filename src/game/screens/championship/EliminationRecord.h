#pragma once

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The player's own elimination fights, a row each, that grows while it is open as further fights end. A result
/// replays its fight; an opponent's name shows that player's heroes.
class EliminationRecord : public Dialog {
public:
    /// Lists the fights that the store holds.
    static void show();

    EliminationRecord();

    int rowCount() const { return rows; }

    /// A championship fight, from its own host, with the championship's music after it.
    static void playFight(ReportID report);

private:
    void addGrade(const ChampionEleminationReport& fight);

    Handle<ScrollView> list;
    int rows = 0;
};

}  // namespace ink
