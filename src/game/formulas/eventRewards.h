#pragma once

/// How the rewards of the intruder defence and of the escape kill grow with level and rank. The server sends the
/// amounts finished; these are for whatever explains them.
namespace ink {

/// The money of the intruder defence for a player of `level` who finished at `rank`, 1 the best.
double calcIntruderMoney(int level, int rank);
/// The experience, which follows the money's rule.
double calcIntruderExp(int level, int rank);
/// How many of the reward item `itemIdx` the rank earns; only the first item is given by rank.
int calcIntruderItemCount(int itemIdx, int rank);

/// The money of the escape kill for `rank`, scaled by `addition`. Ranks past 120 earn less than the base.
double calcEscapeKillMoney(int rank, double addition);

}  // namespace ink
