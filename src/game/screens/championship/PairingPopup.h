#pragma once

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The fights of one pairing of the bracket: the two players' cards, and a line for each fight with its winner and
/// its replay. A player who wins three gets the mark.
class PairingPopup : public Dialog {
public:
    /// Shows the fights that the store last received.
    static void show();

    /// The cards and the winners are the players of the match that the fights were asked for.
    PairingPopup(const Packet_S2C_ChampionQueryPromotionReport& fights, int matchID);

    /// The cards that carry the win mark.
    PairingMarks winMarks() const { return marks; }

private:
    void addCard(int place, double x);

    int matchID{};
    PairingMarks marks;
};

}  // namespace ink
