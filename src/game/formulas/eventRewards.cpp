#include "game/formulas/eventRewards.h"

namespace ink {

double calcEscapeKillMoney(int rank, double addition) {
    return (120 - rank) * 0.02 * 10000 * addition + 10000;
}

}  // namespace ink
