/*
 * Stateless rules for entering and sweeping sects, worked out from the config tables and the
 * caller's figures.
 */
#include "game/formulas/sects.h"

#include <cmath>

#include "game/tables/xml_goldconfig.h"

namespace ink {

bool canChooseSect(const SectConfig& sect, int roleLevel, bool isPreviousPassed) {
    // Ids are taken as consecutive: a sect with no row one id lower counts as first and skips both
    // conditions.
    const bool isFirst = !g_sectsConfig->list.contains(sect.id - 1);
    return isFirst || (isPreviousPassed && roleLevel >= sect.level);
}

int sectNpcCount(const SectConfig& sect, int difficulty) {
    int count = 0;
    for (const auto& [id, floor] : sect.scene) {
        if (const auto* npcs = floor.npcs.find(difficulty)) count += npcs->size();
    }
    return count;
}

std::int64_t sectHangUpSeconds(int runs) {
    return std::int64_t{runs} * g_sectsConfig->batchTime;
}

int sectKeysPerRun(int difficulty) {
    constexpr int NORMAL_KEYS = 1, HARD_KEYS = 3;
    return difficulty == SECT_NORMAL ? NORMAL_KEYS : HARD_KEYS;
}

double sectHangUpFinishPrice(double secondsLeft) {
    constexpr double SECONDS_PER_MINUTE = 60;
    // 61 seconds are two started minutes; the outer rounding keeps a fractional price whole.
    return std::ceil(std::ceil(secondsLeft / SECONDS_PER_MINUTE) * g_goldconfig.at(SECT_HANG_UP_FINISH_PRICE));
}

}  // namespace ink
