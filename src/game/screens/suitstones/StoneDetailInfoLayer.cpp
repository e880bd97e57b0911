#include "game/screens/suitstones/StoneDetailInfoLayer.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/suitStones.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/state/ItemStore.h"
#include "game/state/SuitStones.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextLayout.h"

namespace ink {
namespace {

constexpr Color INACTIVE{153, 153, 153};
constexpr double MARGIN = 7;
constexpr double BONUS_FONT = 8;
/// Where the bonus rows begin, right of their two slots.
constexpr double BONUS_LEFT = 32;
constexpr double ROW_PITCH = 15;
/// The third column of a bonus row shows while the names leave it room. The room is judged by the widest name drawn so
/// far, so once a long name (as Vietnamese ones often are) has pushed the column out, the rows below it go without it
/// too, rather than the column coming and going from row to row; each stone's panel is drawn afresh, so the next stone
/// may show it again, and the rows' colours still tell which bonuses are active.
constexpr double STATUS_ROOM = 97 - 58;
constexpr double COUNTED_LINE = 120;

/// Slots shown for the stones of one model that a hero wears, from 1 to 8.
constexpr int SLOTS[] = {2, 2, 4, 4, 6, 6, 8, 8, 8};

int slotsFor(int stones) {
    return SLOTS[std::clamp(stones, 0, FULL_STONE_SET)];
}

Label& addLine(Node& panel, const std::string& text, Point left, Color color, double fontSize = 9) {
    return panel.add<Label>(text, fontSize, color).anchored(Anchor::Left).at(left);
}

void addHead(Node& panel, const SuitStoneConfig& model, SuitStoneId stone) {
    panel.add<StoneIcon>(model.quality, fmt::format("stone_{}_80", stone.model))
        .at(panel.width() - 25, panel.height() - 25);
    addLine(panel, model.name, {MARGIN, panel.height() - 14}, qualityColor(model.quality), 11)
        .fitted(panel.width() - 56);
}

void addStars(Node& panel, SuitStoneId stone, double y) {
    for (int level = 0; level <= SUIT_STONE_TOP_LEVEL; ++level) {
        panel.add<DynamicSprite>(level <= stone.level ? "UI/ui_4_86_1.png" : "UI/ui_4_86_2.png")
            .sized(10, 10)
            .at(MARGIN + 5 + level * 11, y);
    }
}

void addSlotPicture(Node& panel, const std::string& picture, Point at) {
    panel.add<DynamicSprite>(picture).sized(9, 9).at(at);
}

/// A stone of the popup's pair, on its badge.
void addBadgedSlot(Node& panel, const std::string& picture, Point at) {
    panel.add<DynamicSprite>("UI/ui_13_413.png").sized(11, 11).at(at);
    addSlotPicture(panel, picture, at);
}

void addResolveLine(Node& panel, SuitStoneId stone) {
    const SuitStoneLevel* level = findStoneLevel(stone);
    if (!level) return;
    constexpr double Y = 18;
    Label& caption = addLine(panel, withColon(commonText("common.text.sepgot")), {MARGIN, Y}, TEXT_DESCRIPTION);
    caption.fitted(panel.width() / 2);
    const double x = MARGIN + caption.width() + 10;
    if (const CrystalConfig* crystal = g_suitStone->crystals.find(level->resolve.crystal))
        panel.add<DynamicSprite>(fmt::format("suitStone/{}.png", crystal->source)).sized(14, 14).at(x, Y);
    addLine(panel, std::to_string(level->resolve.count), {x + 9, Y}, Color::YELLOW);
}

std::string bonusValue(const SuitStoneBonus& bonus, int levelSum) {
    const double* value = bonus.value.find(levelSum);
    return value ? stoneBonusText(bonus.id, *value) : std::string{};
}

/// The rows of the slots, two to a row, each row with the bonus of its even slot.
void addSetRows(Node& panel, const SuitStoneConfig& model, SuitStoneId stone, StoneSet set, double top) {
    const std::string filled = smallSuitStonePicture(stone.model);
    double widestName = 0;
    for (int slot = 1; slot <= slotsFor(set.count); ++slot) {
        const int row = (slot - 1) / 2;
        const double y = top - row * ROW_PITCH;
        // The set's slots stand bare: a filled one shows the stone, an empty one its own frame.
        addSlotPicture(panel, slot <= set.count ? filled : "UI/ui_4_184_1.png", {MARGIN + 6 + (slot - 1) % 2 * 12, y});
        const SuitStoneBonus* bonus = slot % 2 == 0 ? model.conditions.find(slot) : nullptr;
        if (!bonus) continue;

        const bool active = slot <= set.count;
        const std::string name = attrName(bonus->id);
        widestName = std::max(widestName, textWidth(name, BONUS_FONT));
        addLine(panel, name, {BONUS_LEFT, y}, active ? Color::GREEN : INACTIVE, BONUS_FONT).fitted(48);
        const double valueLeft = BONUS_LEFT + std::min(widestName, 48.0) + 3;
        addLine(panel, bonusValue(*bonus, set.levelSum), {valueLeft, y}, active ? Color::WHITE : INACTIVE, BONUS_FONT)
            .fitted(panel.width() - valueLeft - MARGIN);
        if (widestName < STATUS_ROOM) {
            panel.add<Label>(stoneBonusStatus(slot, set), BONUS_FONT, active ? Color::GREEN : INACTIVE)
                .anchored(Anchor::Right)
                .at(panel.width() - MARGIN, y)
                .fitted(40);
        }
    }
}

}  // namespace

StoneDetailInfoLayer::StoneDetailInfoLayer(SuitStoneId stone) {
    setAnchor(Anchor::BottomLeft);
    const SuitStoneConfig* model = findStoneModel(stone);
    if (!model) return;

    // The first bonus as one stone gives it; a long line widens the panel.
    std::string bonusLine;
    if (const SuitStoneBonus* pair = model->conditions.find(2)) {
        bonusLine =
            fmt::format("{}  {}  2/{}", attrName(pair->id), bonusValue(*pair, stone.shownLevel()), FULL_STONE_SET);
    }
    const double lineWidth = textWidth(bonusLine, BONUS_FONT);
    setSize({std::max(SIZE.width, lineWidth + BONUS_LEFT + 3), SIZE.height});
    add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft).z(-1);

    addHead(*this, *model, stone);
    addStars(*this, stone, height() - 54);
    addLine(*this, stoneSetTitle(model->description, stone.shownLevel()), {MARGIN, height() - 70}, Color::YELLOW)
        .fitted(width() - 2 * MARGIN);
    const double y = height() - 88;
    addBadgedSlot(*this, smallSuitStonePicture(stone.model), {MARGIN + 6, y});
    addBadgedSlot(*this, smallSuitStonePicture(stone.model), {MARGIN + 18, y});
    addLine(*this, bonusLine, {BONUS_LEFT, y}, INACTIVE, BONUS_FONT);
    addResolveLine(*this, stone);
}

void StoneDetailInfoLayer::loadStoneDetailInfo_upgrade(SuitStoneId stone, std::int64_t equipId, int heroId,
                                                       Node& panel) {
    panel.removeAllChildren();
    const SuitStoneConfig* model = findStoneModel(stone);
    if (!model) return;
    addHead(panel, *model, stone);

    const ItemInstance* item = equipId != 0 ? findOwnedItem(equipId) : nullptr;
    if (const ItemConfig* equipment = item ? g_items.find(item->model_id) : nullptr) {
        const std::string name = item->lvl == 0 ? equipment->itemName
                                                : joinWords({equipment->itemName, "  ", fmt::format("+{}", item->lvl)});
        addLine(panel, name, {MARGIN, panel.height() - 30}, qualityColor(item->qnt_type)).fitted(panel.width() - 56);
    }
    addStars(panel, stone, panel.height() - 54);

    const StoneSet set = heroId == 0 ? StoneSet{1, stone.shownLevel()} : getSuitStoneCount(stone.model, heroId);
    std::string line = stoneSetTitle(model->description, set.levelSum, set.count);
    if (textWidth(line, 9) > COUNTED_LINE) line = stoneSetTitle(model->description, set.levelSum);
    addLine(panel, line, {MARGIN, panel.height() - 70}, Color::YELLOW).fitted(panel.width() - 2 * MARGIN);
    addSetRows(panel, *model, stone, set, panel.height() - 88);
    addResolveLine(panel, stone);
}

}  // namespace ink
