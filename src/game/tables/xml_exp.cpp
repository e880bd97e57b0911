/*
 * Looks up the experience by level and turns a missing row into 0.
 */
#include "game/tables/xml_exp.h"

#include "game/tables/Cell.h"

namespace ink {

const IdTable<int> g_expConfig{"xml_exp", "g_expConfig"};

int expToNextLevel(int level) {
    const int* needed = g_expConfig.find(level);
    return needed ? *needed : 0;
}

}  // namespace ink
