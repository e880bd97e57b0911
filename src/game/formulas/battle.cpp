#include "game/formulas/battle.h"

#include <algorithm>
#include <array>

#include "game/tables/xml_godWeapon.h"

namespace ink {
namespace {

constexpr int BEST_GRADE = 20;
constexpr int GRADES_PER_RANK = 4;

/// A value for the grades up to 3, for 4 to 7, and so on; the last is for the best grade alone.
template <typename T>
using ByRank = std::array<T, BEST_GRADE / GRADES_PER_RANK + 1>;

}  // namespace

std::string battleModelId(std::string modelId) {
    constexpr std::string_view PREFIX = "102";
    return modelId.empty() ? modelId : modelId.replace(0, PREFIX.size(), PREFIX);
}

std::string beautyBattleModelId(std::string walkingModelId) {
    constexpr std::string_view WALKING = "1010", FIGHTING = "1020";
    for (auto at = walkingModelId.find(WALKING); at != std::string::npos;
         at = walkingModelId.find(WALKING, at + FIGHTING.size())) {
        walkingModelId.replace(at, WALKING.size(), FIGHTING);
    }
    return walkingModelId;
}

int petSkillKey(int skillLevel) {
    constexpr int LEVELS_PER_SKILL = 20, LAST_KEY = 100;
    return std::min(skillLevel - skillLevel % LEVELS_PER_SKILL, LAST_KEY);
}

int godWeaponLevelByExp(const GodWeaponConfig& weapon, int exp) {
    int level = 1;
    std::int64_t left = exp;
    for (const GodWeaponLevel& step : weapon.level) {
        left -= step.exp;
        if (left >= 0) level = step.id + 1;
    }
    return std::clamp(level, 1, GOD_WEAPON_TOP_LEVEL);
}

std::string estimateFight(int value) {
    constexpr ByRank<const char*> ANIMATIONS{"Effect/1320018", "Effect/1320017", "Effect/1320016",
                                             "Effect/1320015", "Effect/1320014", "Effect/1320013"};
    const int grade = (value & 15) + ((value >> 4) & 15);
    return grade > BEST_GRADE ? "Effect/1320017_1" : ANIMATIONS[grade / GRADES_PER_RANK];
}

}  // namespace ink
