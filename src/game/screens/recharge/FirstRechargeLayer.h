#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct FirstRechargeGift;

/// The gift of the first recharge, and after it that of a larger total: the stage's rewards, and either the way to
/// recharge or, once the stage's sum is passed, the button that takes the gift.
class FirstRechargeLayer : public ModalScreen {
public:
    static void show();
    /// Builds it afresh from the role's stage and sum.
    static void reshow();

    FirstRechargeLayer();

private:
    /// Fills the panel from the role's stage and sum, in place of what it showed.
    void build();
    void addRewards(const FirstRechargeGift& gift);
    void addTarget(const FirstRechargeGift& gift);
    void addAction(const FirstRechargeGift& gift);
    void take();

    /// The stage on show: 0 or 1, or none once both gifts are taken or before the server has told.
    std::optional<int> shownStage;
    Handle<Node> board;
};

}  // namespace ink
