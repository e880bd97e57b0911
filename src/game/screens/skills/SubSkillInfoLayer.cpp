/*
 * Builds the tooltip of one sub-skill and places it on the running scene. The constructor finds
 * the slot, works out level and chances from the stones in the skill's slots, and fixes the box's
 * height before it adds any row. fill() then lays the rows out by their distance from the top: an
 * inactive sub-skill stops after its current effect, and an active one goes on to the effect of
 * the next level.
 */
#include "game/screens/skills/SubSkillInfoLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/formulas/skills.h"
#include "game/state/ScrollStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

// The last row lies at 129 in the short box and at 200 in the tall one, which leaves 8 and 9 below
// it. A row added to either needs its height raised as well.
constexpr double WIDTH = 135, SHORT = 137, TALL = 209;
constexpr double MARGIN = 8;
constexpr Size EFFECT_BOX{120, 48};
constexpr Color NAME_COLOR{255, 204, 0};

/// The sub-skill's tooltip. A sub-skill that the skill does not have shows level 1, no chance and no mark.
class SubSkillTooltip : public FloatingBox {
public:
    SubSkillTooltip(int subSkillId, int heroId, int skillId) {
        closeOnAnyTouch();
        const std::optional<int> slot = subSkillSlotOf(skillId, subSkillId);
        const SubSkillShown shown =
            slot ? subSkillShown(skillId, *slot, slottedScrolls(heroId, skillId)) : SubSkillShown{};
        // The size has to be set before the rows, because line() counts down from height(): a row
        // 12 from the top lies at 125 in the short box and at 197 in the tall one.
        Node::setSize({WIDTH, shown.activated ? TALL : SHORT});
        add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft);
        // Without a table row for the sub-skill the box stays an empty panel.
        if (const SkillConfig* subSkill = g_skillconfig.find(subSkillId)) fill(*subSkill, shown);
    }

private:
    Point line(double fromTop) const { return {MARGIN, height() - fromTop}; }

    // Hands the label back so that the caller can narrow it, as for the name, or measure it, as
    // for the chance.
    Label& addLine(std::string_view text, double fromTop, Color color = TEXT_PLAIN, double fontSize = 9) {
        return add<Label>(text, fontSize, color).anchored(Anchor::Left).at(line(fromTop)).fitted(WIDTH - 2 * MARGIN);
    }

    void addEffect(const SkillConfig& subSkill, int level, double fromTop) {
        // The box is 48 high, so the effect that starts at 52 ends at 100, clear of the chance at
        // 108, and the next one runs from 130 to 178, clear of 184.
        add<Label>(skillDescriptionAt(subSkill.description, level), 9, TEXT_DESCRIPTION)
            .anchored(Anchor::TopLeft)
            .at(line(fromTop))
            .boxed(EFFECT_BOX, Align::Left, VerticalAlign::Top);
    }

    void addChance(const SubSkillShown& shown, double fromTop, bool withBonus) {
        Label& chance = addLine(
            joinWords({commonText("activate.prob.text"), ":", fmt::format("{}%", wholePercent(shown.base))}), fromTop);
        if (!withBonus || shown.bonus <= 0) return;
        // The bonus starts 4 past the measured end of the base chance, so it follows that text
        // whatever its length.
        add<Label>(fmt::format("+{}%", wholePercent(shown.bonus)), 9, Color::GREEN)
            .anchored(Anchor::Left)
            .at(line(fromTop) + Point{chance.width() + 4, 0});
    }

    void addDivider(double fromTop) {
        add<DynamicSprite>("UI/ui_13_25.png").sized(WIDTH - 2 * MARGIN, 1).anchored(Anchor::Left).at(line(fromTop));
    }

    void fill(const SkillConfig& subSkill, const SubSkillShown& shown) {
        // Held to 84, the name ends at 92, short of the icon's frame, whose left edge is at 97.
        addLine(subSkill.name, 12, NAME_COLOR, 11).fitted(84);
        addLine(fmt::format("Lv.{}", shown.level), 28, Color::YELLOW, 10);
        auto& frame =
            add<DynamicSprite>("UI/ui_4_33.png").sized(30, 30).at(WIDTH - MARGIN - 15, height() - MARGIN - 15);
        frame.add<DynamicSprite>(fmt::format("SkillIcon/{}.png", subSkill.icon)).sized(26, 26).at(15, 15);

        addLine(withPlainColon(commonText("subskill.text.effect")), 44, TEXT_HEADING);
        addEffect(subSkill, shown.level, 52);
        addChance(shown, 108, true);
        if (!shown.activated) {
            addDivider(119);
            addLine(commonText("onlineActivity.label.notAct"), 129, Color::RED);
            return;
        }
        addLine(withPlainColon(commonText("skill.stone.nextEffect")), 122, TEXT_HEADING);
        // A plain + 1 would overflow at the largest int; this sum stops there instead.
        addEffect(subSkill, saturatingAdd(shown.level, 1), 130);
        // The mark keeps clear of the frame's lower edge, as the short panel's does.
        addChance(shown, 184, false);
        addDivider(192);
        addLine(capitalized(commonText("common.already.activate")), 200, Color::GREEN);
    }
};

}  // namespace

void SubSkillInfoLayer::show(Point anchor, Point onScreen, int subSkillId, int heroId, int skillId) {
    auto& tip = runningScene().add<SubSkillTooltip>(subSkillId, heroId, skillId);
    tip.anchored(anchor).at(onScreen);
    // A tap near an edge would leave part of the box beyond it.
    tip.keepOnScreen();
}

}  // namespace ink
