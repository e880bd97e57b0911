#pragma once

#include <map>

#include "game/tables/xml_innerforce.h"

namespace ink {

struct HeroConfig;

/// How many of each marrow-wash pill, or of each pet fruit, have been used, by item model.
using UsesByItem = std::map<int, int>;

/// The uses made of a pill or a fruit, from the number that the server reports as remaining.
int usesMade(int itemModel, int remaining);

/// What all used pills add to one attribute.
UseGain marrowWashGain(const UsesByItem& pills, WashAttribute attribute);

struct InnerForceAttributes {
    double life{};
    double atk{};
    double def{};
    double knowing{};
    double crit{};
    double back{};
    double dodge{};
};

/// Null for a round or level that the table lacks.
const InnerForceLevel* findInnerForceLevel(int round, int level);

/// The lead hero's growth and base values, raised by the inner force and then by the pills.
InnerForceAttributes innerForceAttributes(const HeroConfig& hero, int round, int level, const UsesByItem& pills);

/// The next round once its button is to be shown, else null. Moving on needs its `changeLevel`.
const InnerForceRound* offeredNextRound(int round, int level);

/// The role level that the next inner-force level needs; nothing at the top of the round.
std::optional<int> roleLevelForNextInnerForce(int round, int level);

}  // namespace ink
