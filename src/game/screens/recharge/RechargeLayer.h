#pragma once

#include <string>

#include "game/channel/TopUp.h"
#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The scratch-card top-up of the Vietnamese builds: the card's kind, serial and code, sent to the top-up service.
class RechargeLayer : public Dialog {
public:
    static constexpr Size SIZE{360, 262};

    static void show();

    RechargeLayer();

    /// Opens or closes the list of card kinds; while it is open the fields are hidden and take no typing, and so are
    /// the account's and the server's names, which it lies over.
    void setState(bool listOpen);
    void chooseType(int type);
    void sendCard();

    /// From 1; 0 while none is chosen.
    int cardType() const { return chosenType; }

private:
    void addRow(std::string_view caption, double y);
    void addTypeList();
    /// An answer that comes after the wait gave up is booked, but tells nothing over the form.
    void showAnswer(const TopUpAnswer& answer, const ScratchCard& card, int acceptedWhenSent, bool waited);

    int chosenType = 0;
    bool listOpen = false;
    Handle<Label> typeBox;
    Handle<EditBox> serialField, codeField;
    Handle<Label> accountName, serverName;
    Handle<Node> typeList;
    /// A card sent again after its time-out is answered twice: once one answer has taken it, the other, which finds
    /// it used, is not told. A card sent again after its acceptance came is told so.
    int acceptances = 0;
    std::string lastAccepted;
};

}  // namespace ink
