#pragma once

/// How the money of the escape kill grows with rank.
namespace ink {

/// The money of the escape kill for `rank`, scaled by `addition`. Ranks past 120 earn less than the base.
double calcEscapeKillMoney(int rank, double addition);

}  // namespace ink
