#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Owner.h"
#include "platform/engine/Label.h"

/// What the screens that sell the top-VIP cards share.
namespace ink {

enum class BuyTopVipResult : std::int8_t;

inline constexpr int TOP_VIP_CARD_COUNT = 3;
/// The size of a card's button.
inline constexpr Size TOP_VIP_CARD{132, 46};

/// The card's gold price; 0 when the price table lacks it.
double topVipCardPrice(int card);

/// Draws the card on its button: picture, title, price and the rebate badge that it may have.
void drawTopVipCard(Node& button, int number);

/// "Spend ... on ... for ... days?", with the price, the card's name and its days in colour.
std::unique_ptr<Label> topVipPurchaseQuestion(int card);

/// Sends the purchase of the card, with the busy indicator, for the screen that asks.
void buyTopVipCard(int card, Owner& screen);

/// What is left of the player's own card, by the seconds that it ran when they were received.
std::string topVipTimeLeftText(int seconds);

}  // namespace ink
