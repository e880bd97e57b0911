#pragma once

#include <cstdint>

#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Window.h"

namespace ink {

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
    void updateStewardHead();
    void tapSteward();
    /// The free guests, one button each; tapped again, it closes.
    void popAvailableGuest();
    void appoint(std::int64_t guest);
    void askToRemove(std::int64_t roleId, bool isGuest);

    Handle<Label> countLine, amountLine, priceLine;
    Handle<Node> cooldownRow;
    Handle<CountdownLabel> countdown;
    Handle<Node> guestRow, masterRow, stewardSlot, freeGuests;
    Handle<Label> stewardEmpty;
    Handle<TextButton> stewardButton;
    /// Nothing until the guests' notice has come: the steward's button waits for it.
    bool hasGuests = false;
    bool isArrange = true;
    std::int64_t steward_id{};
};

}  // namespace ink
