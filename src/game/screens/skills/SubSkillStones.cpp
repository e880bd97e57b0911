// What the sub-skill screen does with stones: into and out of slots, sold, merged and raised at once.
#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/formulas/skills.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/screens/skills/SkillStoneInfoLayer.h"
#include "game/screens/skills/SkillStoneLevelUpLayer.h"
#include "game/screens/skills/SubSkillBoard.h"
#include "game/screens/skills/SubSkillInfoLayer.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/screens/skills/TouchPoint.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillChoices.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr Point STONE_TIP_ANCHOR{1, 0.5};

void showStoneTip(const std::string& text) {
    showTipText(text, STONE_TIP_COLOR);
}

/// "green stones of the first slot", in the words of the screens.
std::string stoneKind(int quality, int slot) {
    return joinWords({numberedText("stone.kufu.color", quality), numberedText("stone.kufu.index", slot)});
}

}  // namespace

void SubSkillLayer::equipSubSkillStone(int modelId) {
    const ReelStone* stone = g_reel->items.find(modelId);
    if (!skillId || !stone) return;
    const int quality = skillQuality(*skillId);
    if (!stoneFitsSkill(*stone, quality)) {
        return showStoneTip(joinWords({commonText("stone.kufu.canOnlyEquip"), stoneKind(quality, stone->index)}));
    }
    if (slottedScrolls(heroId, *skillId).at(stone->index) != 0) {
        return showStoneTip(commonText("stone.kufu.alreadyEquiped"));
    }
    if (requestScrollEquip({heroId, *skillId, modelId, stone->index, false, Asker(*this)})) {
        // Only a stone put in ends the wait: a refused one leaves the indicator to its time-out.
        waitUntil<Packet_s2c_SubSkillScrollEquip>([hero = heroId, skill = *skillId, slot = stone->index,
                                                   modelId] { return slottedScrolls(hero, skill).at(slot) == modelId; },
                                                  {.timeout = SCROLL_SLOT_TIMEOUT});
    }
}

void SubSkillLayer::unequipSubSkillStone(int slot, int modelId) {
    if (!skillId) return;
    if (requestScrollUnequip({heroId, *skillId, slot, modelId})) {
        // Only a stone taken out ends the wait: a refused one leaves the indicator to its time-out.
        waitUntil<Packet_s2c_SubSkillScrollUnequip>(
            [hero = heroId, skill = *skillId, slot, modelId] {
                return slottedScrolls(hero, skill).at(slot) != modelId;
            },
            {.timeout = SCROLL_SLOT_TIMEOUT});
    }
}

void SubSkillLayer::sellSubScroll() {
    const int count = selectedStone ? heldScrollCount(*selectedStone) : 0;
    const ReelStone* stone = selectedStone ? g_reel->items.find(*selectedStone) : nullptr;
    if (count == 0 || !stone) return showStoneTip(commonText("text.select.skillstone"));

    // The sale is asked as a question, so it ends with the question mark that the texts leave off.
    const std::string question =
        joinWords({commonText("item.is.sell"), stoneKind(stone->quality, stone->index),
                   fmt::format("Lv.{} *{}", stone->level, count), commonText("common.text.questionMark")});
    confirm(g_sell_subskillStone, question,
            [this, modelId = *selectedStone, count] { requestScrollSale(modelId, count, Asker(*this)); },
            {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
}

void SubSkillLayer::openLevelUp() {
    if (!selectedStone || heldScrollCount(*selectedStone) == 0) {
        return showStoneTip(commonText("text.select.skillstone"));
    }
    SkillStoneLevelUpLayer::show(*selectedStone);
}

void SubSkillLayer::askUpgrade(int slot) {
    if (!skillId) return;
    const ReelStone* stone = g_reel->items.find(slottedScrolls(heroId, *skillId).at(slot));
    if (!stone) return;
    // The words after the comma go on the sentence; Chinese runs them together.
    const std::string question = joinWords({commonText("R_29"), uncapitalized(commonText("common.text.need")),
                                            uncapitalized(commonText("stone.kufu.score")), ":", stone->exchange});
    confirm(question, [this, slot] { upgradeStoneLevel(slot); });
}

void SubSkillLayer::upgradeStoneLevel(int slot) {
    if (!skillId || !requestScrollUpgrade(heroId, *skillId, slot, Asker(*this))) return;
    // Raising a slotted scroll takes it out, sells it, buys the next and puts that in: only its last step, with the
    // next stone in the slot, ends the wait; a refusal at any step leaves the indicator to its time-out.
    const int raised = slottedScrolls(heroId, *skillId).at(slot) + 1;
    waitUntil<Packet_s2c_SubSkillScrollUnequip, Packet_s2c_SubSkillScrollSell, Packet_s2c_SubSkillScrollExchange,
              Packet_s2c_SubSkillScrollEquip>(
        [hero = heroId, skill = *skillId, slot, raised] {
            return !scrollRequests.upgrade && slottedScrolls(hero, skill).at(slot) == raised;
        },
        {.timeout = SCROLL_SLOT_TIMEOUT});
}

void SubSkillLayer::describeSelectedStone() {
    // The tip tells of the selected stone, which is the tapped one unless the grid was rebuilt in the tap's wait: a
    // filter tapped then has chosen the grid's first stone, and the tip follows the choice that the buttons act on.
    if (selectedStone) SkillStoneInfoLayer::show(STONE_TIP_ANCHOR, touches->last(), *selectedStone);
}

void SubSkillLayer::describeSubSkill(int subSkillId) {
    if (skillId) SubSkillInfoLayer::show(Anchor::TopRight, touches->last(), subSkillId, heroId, *skillId);
}

void SubSkillLayer::showEffectOver(int hero, int skill, int slot) {
    if (hero != heroId || skill != skillId || slot < 1 || slot > 3) return;
    playEffectOnce(board->iconOf(slot), "Effect/xfdr", USUAL_FRAME_SECONDS).at(18, 18);
}

}  // namespace ink
