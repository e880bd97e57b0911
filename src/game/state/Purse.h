#pragma once

#include <string_view>

#include "platform/base/Color.h"

namespace ink {

/// Whether the player holds at least `gold` (exactly enough is enough). If not, the tip of `refusal` floats up,
/// in `tint`.
///
///     if (!canAfford(price)) return;
///     if (!canAfford(price, "gang.label.goldNotEnough")) return;
[[nodiscard]] bool canAfford(double gold, std::string_view refusal = "common.label.notEnoughGold",
                             Color tint = Color::YELLOW);

/// The same for what the caller holds of another currency, such as a score.
[[nodiscard]] bool canAffordFrom(double held, double price, std::string_view refusal, Color tint = Color::YELLOW);

/// The same for money.
[[nodiscard]] bool canAffordMoney(double money, std::string_view refusal = "common.label.notEnoughMoney",
                                  Color tint = Color::YELLOW);

/// Whether the player holds at least `gold`, with no tip: for a button's state or a price's colour.
[[nodiscard]] bool holdsGold(double gold);

/// The same for money.
[[nodiscard]] bool holdsMoney(double money);

}  // namespace ink
