#pragma once

#include <cstdint>

namespace ink {

/// The gold for the `buy_times`-th challenge bought today, counting from 1: one price step every five purchases.
int calcArenaBuyCost(int buy_times, double base_cost);

/// The gold that clears `cd_time` seconds of cooldown, at `price` for 600 seconds; a started gold counts whole.
int calcArenaCDTimeToGold(int cd_time, double price);

/// The number of the title picture for a run of wins, 1 to 6.
int arenaTitleNumber(int winCount);

/// The fifths of the rank bar that a ranking fills, 1 to 5.
int arenaRankLevel(int ranking);

/// How a line of the player's own fights reads.
enum class FightFlag { Won, Lost };
enum class FightEnding { Up, Stays, Down };

struct OwnFightWords {
    /// The outcome for the player.
    FightFlag flag{};
    /// The outcome of the challenge itself.
    bool challengeSucceeded{};
    FightEnding ending{};
    /// The place that the ending names, when it names one.
    int place{};
};

OwnFightWords ownFightWords(std::int8_t result, bool isAttack, int attackRanking, int targetRanking);

}  // namespace ink
