#pragma once

#include <array>

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {

/// The bar over the tavern and the god heroes' page: silver, gold and the order tokens.
class TavernPurse : public Node {
public:
    TavernPurse();

    void showTokens(const TokenCounts& counts);

private:
    void showCurrencies();

    Handle<IconLabel> money, gold;
    std::array<Handle<Label>, ORDER_TOKEN_LEVELS> tokens;
};

}  // namespace ink
