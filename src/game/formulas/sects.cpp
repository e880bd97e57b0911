#include "game/formulas/sects.h"

namespace ink {

bool canChooseSect(const SectConfig& sect, int roleLevel, bool isPreviousPassed) {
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

}  // namespace ink
