#pragma once

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The fights of one pairing of the bracket: the two players' cards, and a line for each fight with its winner and
/// its replay. The first to three wins gets the mark.
class PairingPopup : public Dialog {
public:
    /// Shows the fights that the store last received.
    static void show();

    /// The cards and the winners are the players of the match that the fights were asked for.
    PairingPopup(const Packet_S2C_ChampionQueryPromotionReport& fights, int matchID);

    /// The side that reached three wins: -1 the left, 1 the right, 0 neither.
    int markedSide() const { return marked; }

private:
    void addCard(int place, double x);

    int matchID{};
    int marked = 0;
};

}  // namespace ink
