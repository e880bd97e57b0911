#pragma once

#include <string>

namespace ink {

struct BeautyModel;

/// The path prefix of the lead hero's idle animation, by its costume or else its inner-force round. Empty when the
/// hero table lacks the hero.
std::string getMainHeroActionPre();

// The looks of the lead role's companion and of the viewed player's. Null for a role that has none.
const BeautyModel* getbeautyModelInfo();
const BeautyModel* getTargetBeautyModelInfo();

}  // namespace ink
