#pragma once

#include <string>

#include "game/tables/xml_huntBirds.h"

namespace ink {

/// The animation of a bird's pet-suit model: for the field, or for the lobby's gallery, which shows none for a model
/// that the table lacks.
enum class BirdLook { Field, Gallery };
std::string getPetSuitActionName(const std::string& model, BirdLook look);

/// The arrow that every bow can shoot, whose pictures ship with the game.
inline constexpr int PLAIN_ARROW = 1;

/// The arrow of a hunting level. A level that fits no arrow's range gets the last arrow; a table without arrows gives
/// the plain one.
int arrowTypeForHuntLevel(int huntLevel, const List<HuntArrowKind>& arrows = g_huntBird->arrows.arrow);

/// The most that the count of a good may show: what the stock allows, and the stones as far as both allow more than
/// one.
int mostAffordable(const HuntShopGood& good, int stockLeft, int firstStones, int secondStones);

}  // namespace ink
