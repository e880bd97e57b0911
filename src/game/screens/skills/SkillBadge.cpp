#include "game/screens/skills/SkillBadge.h"

#include "game/formulas/skills.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"

namespace ink {
namespace {

constexpr int SUB_SKILLS = 3;

/// The mark of an active sub-skill, by the quality of its skill.
const char* markOf(int quality) {
    switch (quality) {
        case 2: return "Reel/1180452.png";
        case 3: return "Reel/1180330.png";
        case 4: return "Reel/1180390.png";
        default: return nullptr;
    }
}

}  // namespace

// A skill stands in the one frame of its quality, without the front frame that an item wears over its picture.
SkillBadge::SkillBadge(int skillId) : QualityFrame(skillQuality(skillId), Framing::Backed), skill(skillId) {
    if (const SkillConfig* config = g_skillconfig.find(skillId)) addPicture(config->iconPath());
    highlight = add<DynamicSprite>("UI/ui_4_19.png").sized(48, 48).at(SIZE.center());
    highlight->setVisible(false);
}

void SkillBadge::setHighlighted(bool highlighted) {
    highlight->setVisible(highlighted);
}

void SkillBadge::addActiveMarks(int heroId) {
    const SubSkillConfig* master = g_subSkill.find(skill);
    const char* mark = master ? markOf(master->quality) : nullptr;
    if (!mark) return;
    for (int index = 1; index <= SUB_SKILLS; ++index) {
        if (!isSubSkillActive(heroId, skill, index)) continue;
        add<DynamicSprite>(mark).sized(10, 10).at(6 + 11.0 * (index - 1), 6);
    }
}

}  // namespace ink
