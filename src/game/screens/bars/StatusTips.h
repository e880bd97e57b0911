#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Label.h"

namespace ink {

/// The role's part in the outcome of the alliances' last seal event.
enum class SealType { Slayer = 1, Winner = 2, Loser = 3 };

std::optional<SealType> getSealResutType();
bool isDiscountEventOn();

// What the status bar's small buttons say, a line for each entry.
std::vector<TextRun> freeStaminaTip();
std::vector<TextRun> topVipTip();
std::vector<TextRun> captureDiscountTip();
std::vector<TextRun> captureAddCountTip();
std::vector<TextRun> dropActivityTip();
std::vector<TextRun> sealTip(SealType seal);
std::vector<TextRun> discountEventTip();

}  // namespace ink
