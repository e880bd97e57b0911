#pragma once

#include <optional>
#include <vector>

/// The moves of the formation. Each tells the server, which does not answer, and changes the roster at once; a
/// refusal is a tip.
namespace ink {

struct OwnedHero;

/// All nine once more than three heroes may fight, and until then the middle row.
std::vector<int> formationCells(int fightingLimit);

/// Null for an empty cell.
OwnedHero* heroOnCell(int cell);
/// The companion takes a cell, but does not count.
int fightingHeroCount();

/// Either cell may be empty.
void swapCells(int from, int to);
void takeDown(int cell);
/// A hero of the formation swaps cells; any other takes the place of whoever stands there.
void placeHero(int heroId, int cell, int fightingLimit);

}  // namespace ink
