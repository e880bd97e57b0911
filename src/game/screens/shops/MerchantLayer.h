#pragma once

#include <optional>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_merchant.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class InkAlertLayer;

/// The travelling merchant's eight goods, the time that he still stays and the player's purchase cooldown. A
/// purchase costs the good's gold less the city's discount, and a surcharge while the last one's cooldown runs.
class MerchantLayer : public Dialog {
public:
    static void show() { openScreen<MerchantLayer>(); }

    MerchantLayer();

    /// The gold that a purchase of the good costs now.
    double priceOf(const MerchantGood& good) const;
    bool isCoolingDown() const;

protected:
    /// However he closes, his open question goes with him.
    void onExit() override;

private:
    void createGoodsList();
    void addTile(Node& tile, const MerchantGood& good, int position);
    void askToBuy(int position);
    void setRestTime(int seconds);
    /// Counts down the screen's own copy of the purchase cooldown.
    void setCDTime(Countdown left);
    void cooldownOver();

    Handle<Node> goods;
    Handle<CountdownLabel> restTime, cooldown;
    /// The position, from 0, of the good that the open question is about.
    std::optional<int> asking;
    Handle<InkAlertLayer> question;
};

}  // namespace ink
