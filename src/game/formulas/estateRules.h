#pragma once

#include "game/tables/xml_estate.h"

namespace ink {

/// The gold that raising the hall from its level costs.
double hallGoldPrice(int hallLevel);

/// The goods in the order of the booth list: by the hall level that they need, so the locked ones come last.
std::vector<const BoothGoodsConfig*> boothGoodsInOrder();

/// The money that clearing the litter of a demolished booth pays.
double boothCleaningPay(const BoothGoodsConfig& goods);

/// The picture of a wing card, which changes with the three servant levels that belong to the card.
const std::string& wingCardPicture(int wingLevel, int servantLevel);

/// The lowest VIP level at which wing practice has no cooldown, which the value 1 alone grants; 0 when none has it.
int wingFreeCooldownVipLevel();

/// The lowest VIP level that practises the wing by itself, which any value above 0 grants; the highest level when
/// none does.
int wingAutoPracticeVipLevel();

}  // namespace ink
