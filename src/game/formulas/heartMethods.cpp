/*
 * Answers what a heart method adds, costs and looks like at a level, and which step comes next.
 * Everything comes from the method's own table entry, except the search by item, which goes
 * through `g_xinfa`.
 */
#include "game/formulas/heartMethods.h"

#include <algorithm>

namespace ink {

namespace {

constexpr int LAST_PLAIN_LEVEL = 50;

// The member pointer picks the field to compare; if several methods match, the first in table
// order wins.
std::optional<int> firstMethodWith(int HeartMethodConfig::*field, int value) {
    for (const auto& [id, method] : g_xinfa) {
        if (method.*field == value) return id;
    }
    return std::nullopt;
}

// Only the worn and listed looks depend on the level; the two marks keep their suffix.
const char* animationSuffix(HeartMethodLook look, int level) {
    if (look == HeartMethodLook::Worn) return level > LAST_PLAIN_LEVEL ? "_1_1" : "_1";
    if (look == HeartMethodLook::Listed) return level > LAST_PLAIN_LEVEL ? "_2_1" : "_2";
    return look == HeartMethodLook::Mark ? "_3" : "_2_1";
}

}  // namespace

AttrMap heartMethodGains(const HeartMethodConfig& method, int level) {
    AttrMap gains;
    for (const auto& [attribute, totals] : method.skil) {
        // Entries outside this range of ids are left out, even when they have a total for the
        // level.
        if (attribute < ATTR_ATK || attribute > ATTR_OUTER_DEF) continue;
        if (const double* total = totals.find(level)) gains[attribute] = *total;
    }
    return gains;
}

std::optional<int> heartMethodTaughtBy(int itemModel) {
    return firstMethodWith(&HeartMethodConfig::model_id, itemModel);
}

int heartMethodCost(const HeartMethodConfig& method, int fromLevel, int toLevel) {
    int cost = 0;
    // The cost at a position is that of leaving the level, so rising from 3 to 5 adds positions 3
    // and 4. Levels outside 1 to the top are cut off, and a target not above the start costs 0.
    for (int level = std::max(fromLevel, 1); level < std::min(toLevel, HEART_METHOD_TOP_LEVEL); ++level) {
        cost += method.xmlValue.at(level);
    }
    return cost;
}

int tenPracticeLevels(int level) {
    // Ten up to ten levels below the top, then the levels left: 4 when four are missing, 0 at the
    // top.
    return HEART_METHOD_TOP_LEVEL - std::clamp(level, HEART_METHOD_TOP_LEVEL - 10, HEART_METHOD_TOP_LEVEL);
}

const HeartMethodStep* nextHeartMethodStep(const HeartMethodConfig& method, int level) {
    // Steps count from 0, so at level 7 the next is step 1, which heartMethodStepReachedAt finds
    // at level 10.
    return level < HEART_METHOD_TOP_LEVEL ? method.trigger.find(level / HEART_METHOD_LEVELS_PER_STEP) : nullptr;
}

const HeartMethodStep* heartMethodStepReachedAt(const HeartMethodConfig& method, int level) {
    if (level % HEART_METHOD_LEVELS_PER_STEP != 0) return nullptr;
    return method.trigger.find(level / HEART_METHOD_LEVELS_PER_STEP - 1);
}

std::string heartMethodAnimation(const HeartMethodConfig& method, HeartMethodLook look, int level) {
    std::string name = method.icon_id;
    // The parameter is unsigned because std::tolower is undefined for negative character values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "Effect/" + name + animationSuffix(look, level);
}

}  // namespace ink
