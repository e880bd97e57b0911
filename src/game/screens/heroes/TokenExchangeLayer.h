#pragma once

#include <array>

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Trades order tokens between their levels. The server decides, and reports the new counts.
class TokenExchangeLayer : public Dialog {
public:
    explicit TokenExchangeLayer(std::function<void()> onClosed);

    void close() override;

private:
    void addRow(int level);
    void addLegend();
    void showCounts(const TokenCounts& held);

    std::function<void()> onClosed;
    std::array<Handle<Label>, ORDER_TOKEN_LEVELS> counts;
};

}  // namespace ink
