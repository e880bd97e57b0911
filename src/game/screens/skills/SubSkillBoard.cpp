/*
 * Draws three sub-skill columns and keeps them in step with the stones in a skill's slots. The
 * constructor builds the fixed parts once; show() then empties and refills the icon and stone
 * holders, and remembers hero and skill so that refreshUpgrades() can later read the slots again
 * without them. select() merely moves the frame among the cells that show() has left. Taps go out
 * through the callbacks given at construction, and whoever made the board acts on them.
 */
#include "game/screens/skills/SubSkillBoard.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/formulas/skills.h"
#include "game/state/ScrollStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double PITCH = 117, FIRST_X = 58;
constexpr double NAME_Y = 120, CAPTION_Y = 105, ICON_Y = 80, CHANCE_Y = 53, SLOT_Y = 24;
constexpr Size SLOT{44, 44};

// Slots count from 1, so the centres fall at 58, 175 and 292, which leaves 58 on either side of
// the 350-wide board.
double xOf(int slot) {
    return FIRST_X + (slot - 1) * PITCH;
}

}  // namespace

SubSkillBoard::SubSkillBoard(GestureReader& gestures, Calls boardCalls)
    : Node(SIZE), reader(gestures), calls(std::move(boardCalls)) {
    add<DynamicSprite>("UI/stone_board.png").sized(SIZE).at(SIZE.center());
    name = add<Label>("", 12).at(SIZE.width / 2, NAME_Y);
    name->fitted(SIZE.width - 20);
    for (int slot = 1; slot <= 3; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        add<DynamicSprite>(fmt::format("UI/{}.png", 385 + slot)).at(xOf(slot), CAPTION_Y);
        // The link stands halfway back to the column before, at 116.5 and 233.5; the first column
        // has none before it.
        if (slot > 1) add<DynamicSprite>("UI/ui_4_100.png").at(xOf(slot) - PITCH / 2, ICON_Y);
        icons[index] = add<Node>(Size{36, 36}).anchored(Anchor::Center).at(xOf(slot), ICON_Y);
        chances[index] = add<Label>("", 9, TEXT_PLAIN).at(xOf(slot), CHANCE_Y);
        chances[index]->fitted(PITCH - 6);
        add<DynamicSprite>(fmt::format("UI/ui_4_{}.png", 203 + slot)).sized(SLOT).at(xOf(slot), SLOT_Y);
        stones[index] = add<Node>().at(xOf(slot), SLOT_Y);
        upgrades[index] = add<Button>(Size{30, 30}, [this, slot] { calls.onUpgrade(slot); }).at(xOf(slot) + 40, SLOT_Y);
        // The mark plays a single pass as the board is built, and rests on its last frame.
        upgrades[index]->add<DynamicActionSprite>("Effect/1320180", AnimationOptions{.forever = false}).at(15, 15);
        upgrades[index]->setVisible(false);
    }
}

void SubSkillBoard::show(int hero, std::optional<int> skill, std::optional<int> selectedStone) {
    heroId = hero;
    skillId = skill;
    const SubSkillConfig* master = skill ? g_subSkill.find(*skill) : nullptr;
    const SkillConfig* rules = skill ? g_skillconfig.find(*skill) : nullptr;
    name->setText(rules ? rules->name : "");
    name->setColor(qualityColor(skill ? skillQuality(*skill) : 0));
    // Three zeros stand for empty slots, so the loop below needs no case for a missing skill. This
    // list is read by the slot number itself, while the arrays of handles take slot - 1.
    const List<int> slotted = skill ? slottedScrolls(hero, *skill) : List<int>{0, 0, 0};

    for (int slot = 1; slot <= 3; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        // show() runs again on each reload, so the last icon and cell must go first or the new
        // ones would pile up on them.
        icons[index]->removeAllChildren();
        stones[index]->removeAllChildren();
        const SubSkill* subSkill = master ? master->subSkill.find(slot) : nullptr;
        const SkillConfig* subRules = subSkill ? g_skillconfig.find(subSkill->id) : nullptr;
        chances[index]->setText(
            master ? joinWords({commonText("activate.prob.text"), ":",
                                fmt::format("{}%", wholePercent(subSkillProbability(*skill, slot, slotted)))})
                   : "");
        if (subRules) {
            auto& icon = icons[index]->add<Button>(Size{36, 36}, [this, id = subSkill->id] { calls.onSubSkill(id); });
            icon.at(18, 18)
                .add<DynamicSprite>(fmt::format("SkillIcon/{}.png", subRules->icon))
                .sized(36, 36)
                .at(18, 18);
        }
        const int stone = slotted.at(slot);
        // An empty slot keeps an empty holder, which is why select() has to test for a cell.
        if (stone == 0) continue;
        auto& cell = stones[index]->add<StoneCell>(
            *reader, stone, std::nullopt,
            GestureTaps{.onTouch = [this, slot, stone] { calls.onTouch(slot, stone); },
                        .onSingle = [this, stone] { calls.onSingle(stone); },
                        .onDouble = [this, slot, stone] { calls.onDouble(slot, stone); }});
        // With no stone selected the comparison is false, and the cell gets no frame.
        cell.setSelected(selectedStone == stone);
    }
    refreshUpgrades();
}

void SubSkillBoard::select(std::optional<int> modelId) {
    for (const auto& place : stones) {
        // Each cell is set, not just the chosen one, so the frame of the stone selected before
        // goes out in the same pass.
        if (auto* cell = place->findChild<StoneCell>()) cell->setSelected(cell->modelId() == modelId);
    }
}

void SubSkillBoard::refreshUpgrades() {
    // The slots are read afresh rather than kept from show(), so this can run alone when only the
    // score has changed, as after an exchange.
    const List<int> slotted = skillId ? slottedScrolls(heroId, *skillId) : List<int>{0, 0, 0};
    for (int slot = 1; slot <= 3; ++slot) {
        const int stone = slotted.at(slot);
        // Zero is ruled out first, so the upgrade rule is asked about real stones only.
        upgrades[static_cast<std::size_t>(slot - 1)]->setVisible(stone != 0 && canUpgradeAtOnce(stone, g_scrollScore));
    }
}

}  // namespace ink
