#pragma once

#include <optional>
#include <string>

#include "game/state/Store.h"
#include "platform/base/Color.h"

namespace ink {

struct OtherPlayerHeroes;

/// The hero last picked in any list of heads.
inline auto& g_remeber_hero_id = roleStore<std::optional<int>>();

/// A hero as lists and tips present it. A player's own character has the role's name, and the companion her looks.
struct HeroSummary {
    int id{};
    std::string head, name;
    Color nameColor;
    int level = 1;
    /// A mask of party types.
    int party{};
    bool fights{};
    bool isUpgraded{};
};

/// What the tables lack is left empty.
HeroSummary summarizeHero(int heroId);
HeroSummary summarizeTargetHero(const OtherPlayerHeroes& player, int heroId);

/// 1 for a hero that the player does not own.
int getHeroLevel(int heroId);

/// The names of the party types of a mask, after their caption.
std::string describeParties(int mask);

/// The idle battle animation of one of the player's heroes. Empty when the tables lack the hero.
std::string heroIdleAnimation(int heroId);
/// The same without a costume.
std::string roundIdleAnimation(int heroId);
/// The same without an inner-force round either.
std::string plainIdleAnimation(int heroId);

}  // namespace ink
