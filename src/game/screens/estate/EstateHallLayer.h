#pragma once

#include <cstdint>

#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Window.h"

namespace ink {

class GuestPostPicker;

/// The estate's hall: the draw of money, the guests with their posts, the players whose guest the player is, and the
/// steward, the one guest who holds the hall's post.
class EstateHallLayer : public Dialog {
public:
    static void show();

    EstateHallLayer();

protected:
    void onEnter() override;

private:
    void addHeading();
    void addDrawArea();
    void addStewardArea();
    void updateDrawMoneyLabel();
    void refreshCDstate();
    void getEstateReward();
    /// The six slots and the steward, from the lists as they stand.
    void loadGuestListAndMasterList();
    void addSlot(Node& row, double x, const HallRelation* who, bool isGuest);
    void askToRemove(std::int64_t roleId, bool isGuest);

    Handle<Label> countLine, amountLine, priceLine;
    Handle<Node> cooldownRow;
    Handle<CountdownLabel> countdown;
    Handle<Node> guestRow, masterRow;
    /// Drawn first by the guests' notice: its button waits for it.
    Handle<GuestPostPicker> steward;
};

}  // namespace ink
