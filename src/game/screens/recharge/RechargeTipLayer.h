#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The recharge of the builds whose payment takes an amount: the player types what to pay.
class RechargeTipLayer : public Dialog {
public:
    static constexpr Size SIZE{340, 230};

    static void show();

    RechargeTipLayer();

    void onEnter() override;
    void onExit() override;

    /// Checks the typed amount and hands it to the channel's payment.
    void confirmAmount();

private:
    Handle<EditBox> amountField;
    /// The whole second of the last amount handed over; 0 for none.
    std::int64_t guardTime = 0;
};

}  // namespace ink
