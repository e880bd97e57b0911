/*
 * Builds an item popup as a column of labels and pictures that hang under the sheet's origin, at
 * negative heights. The head stands at fixed heights, while the flowing lines share `depth`, the
 * distance already used up: `nextLine` takes a row from it, and separators and paragraphs add
 * their own heights. The order of the calls is therefore the order on the panel. `setInset` and
 * the kind of head come first. `wrapParent` or `fitIntoParent` comes last, since both read the
 * final `depth` and need the sheet to have a parent.
 */
#include "game/screens/items/ItemSheet.h"

#include "game/formulas/Colors.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/skill_equip.h"
#include "game/formulas/suitStones.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Style.h"
#include "platform/engine/TextLayout.h"

namespace ink {
namespace {

constexpr double HEAD_HEIGHT = 47;
constexpr double SUBTITLE_MIDDLE = 35;
/// The large panels' head, from the top: the name's middle, the subtitle's, and where the main attribute's rows
/// begin, beside the icon.
constexpr double ONE_LINE_NAME_MIDDLE = 12;
constexpr double LARGE_SUBTITLE_MIDDLE = 27;
// This is 62 - 6 - 24 = 32: two rows of 12 end at 56, and the middle of the row after them lies at
// 62.
constexpr double MAIN_ROWS_TOP = ItemSheet::FIRST_EXTRA_LINE - ItemSheet::LINE_HEIGHT / 2 - 2 * ItemSheet::LINE_HEIGHT;
constexpr double BOTTOM_MARGIN = 5;
/// What the icon takes of the head's width.
constexpr double ICON_ROOM = 47;
constexpr Color EXTRA_ATTR_CYAN{1, 255, 255};
constexpr Color POTENTIAL_COLOR{245, 178, 31};
constexpr Color INACTIVE_COLOR{153, 153, 153};

/// The rows of a stone set's bonuses, beside the two stone slots.
constexpr double BONUS_FONT = 8;
/// From the left margin.
constexpr double BONUS_INDENT = 22;
constexpr double BONUS_GAP = 3;
/// What an attribute's caption leaves at least for its value.
constexpr double VALUE_ROOM = 32;

}  // namespace

double ShownItem::saleValue() const {
    return itemSaleValue(model, quality, level);
}

// The result refers to `model` instead of copying it, so the model must outlive any sheet made
// from it.
ShownItem shownItemOf(const ItemInstance& owned, const ItemConfig& model) {
    return {model, owned.qnt_type, owned.lvl, owned.stone_id};
}

StoneSet stoneSetOf(const ItemInstance& owned) {
    return owned.isWorn() ? getSuitStoneCount(SuitStoneId::unpacked(owned.stone_id).model, owned.hero_id)
                          : loneStone(owned.stone_id);
}

// The count is 1 even for an item without a stone; `addStoneSetOrDescription` checks `hasStone`
// before it uses the set.
StoneSet loneStone(int stoneId) {
    return {.count = 1, .levelSum = SuitStoneId::unpacked(stoneId).shownLevel()};
}

// `innerWidth()` reads `margin`, which has its default by then only because the class declares it
// before `paragraphWidth`. Keep that order.
ItemSheet::ItemSheet(const ShownItem& shown, double width)
    : Node({width, 0}),
      item(shown),
      depth(HEAD_HEIGHT),
      paragraphWidth(innerWidth()),
      bottomMargin(BOTTOM_MARGIN),
      subtitleMiddle(SUBTITLE_MIDDLE) {}

// `left` also becomes the right margin of the other lines, through `innerWidth`; `textWidth`
// affects paragraphs alone.
void ItemSheet::setInset(double left, double textWidth) {
    margin = left;
    paragraphWidth = textWidth;
}

double ItemSheet::bonusLeft() const {
    return margin + BONUS_INDENT;
}

// At z -1 it stays behind the sheet even when it is added later, as in `wrapParent`. It takes the
// holder's size at the time of the call, so a holder that is resized afterwards must resize it
// too.
Node& ItemSheet::addBackground(Node& holder) {
    return holder.add<DynamicScale9Sprite>("UI/ui_13_72.png", holder.size()).anchored(Anchor::BottomLeft).z(-1);
}

void ItemSheet::addStrip(double height, QualityStrip::White white) {
    add<QualityStrip>(item.quality, white).sized(width() - 4, height).anchored(Anchor::Top).at(width() / 2, -2);
}

// Leaves `depth` alone, like the rest of the head. On a sheet 135 wide with a margin of 7, the
// name wraps at 135 - 7 - 47 = 81.
void ItemSheet::addName(bool withLevel, std::optional<double> wrapWidth) {
    const std::string level = withLevel && item.level != 0 ? fmt::format("+{}", item.level) : "";
    add<Label>(joinWords({item.model.itemName, level.empty() ? "" : "  ", level}), NAME_FONT_SIZE,
               qualityColor(item.quality))
        .anchored(Anchor::TopLeft)
        .at(margin, -3)
        .boxed({wrapWidth.value_or(width() - margin - ICON_ROOM), 24}, Align::Left);
}

void ItemSheet::addNameOnOneLine(bool withLevel) {
    const std::string level = withLevel && item.level != 0 ? fmt::format("+{}", item.level) : "";
    add<Label>(joinWords({item.model.itemName, level.empty() ? "" : "  ", level}), NAME_FONT_SIZE,
               qualityColor(item.quality))
        .anchored(Anchor::Left)
        .at(margin, -ONE_LINE_NAME_MIDDLE)
        .fitted(width() - margin - ICON_ROOM);
    // Subtitles read this when they are added, so the name must come before `addSubtitle` and
    // before `addStoneSetOrDescription`, which writes the stone there.
    subtitleMiddle = LARGE_SUBTITLE_MIDDLE;
}

void ItemSheet::addSubtitle(const std::string& text, Color color) {
    addText(text, color, {margin, -subtitleMiddle}, width() - margin - ICON_ROOM);
}

void ItemSheet::addLine(const std::string& text, Color color, double fontSize) {
    addText(text, color, {margin, nextLine()}, innerWidth(), fontSize);
}

void ItemSheet::addSeparator() {
    add<DynamicSprite>("UI/ui_13_25.png").sized(width() - 4, 1).at(width() / 2, -depth - SEPARATOR_HEIGHT / 2);
    depth += SEPARATOR_HEIGHT;
}

void ItemSheet::addAttributes(const std::vector<AttrLine>& lines, Color captions, Color values) {
    for (const AttrLine& line : lines)
        addAttribute(line, captions, values, innerWidth() - VALUE_ROOM, width() - margin);
}

void ItemSheet::addAttributes(const AttrLines& lines) {
    addAttributes(lines.base, Color::YELLOW, Color::YELLOW);
    addAttributes(lines.extra, EXTRA_ATTR_CYAN, EXTRA_ATTR_CYAN);
}

void ItemSheet::addAttributesAfterCaptions(const AttrLines& lines) {
    constexpr std::size_t BASE_ROWS = 2;
    constexpr double GAP = 3;
    const auto addLine = [this](const AttrLine& line, Color color, double right) {
        const double y = nextLine();
        const double captionEnd =
            margin + addText(line.caption, color, {margin, y}, right - margin - VALUE_ROOM).width();
        addText(line.value, color, {captionEnd + GAP, y}, right - captionEnd - GAP);
    };
    // Set outright, not raised: the rows go back up beside the icon, from 47 to 32. Flowing lines
    // added before this call would be drawn over.
    depth = MAIN_ROWS_TOP;
    for (std::size_t row = 0; row < lines.base.size(); ++row) {
        // The first row stands beside the icon, and stops short of it.
        addLine(lines.base[row], Color::YELLOW, row == 0 ? width() - ICON_ROOM : width() - margin);
    }
    // With one main row `depth` goes from 44 to 56, and with none from 32 to 56. More than two
    // rows would push the extra lines down.
    skipTo(MAIN_ROWS_TOP + BASE_ROWS * LINE_HEIGHT);
    for (const AttrLine& line : lines.extra) addLine(line, EXTRA_ATTR_CYAN, width() - margin);
}

// The caption goes first, because its width decides how much room the value gets. `addText` places
// a label by its left edge; changing the anchor afterwards turns `valueRight` into the value's
// right edge.
void ItemSheet::addAttribute(const AttrLine& line, Color caption, Color value, double captionRoom, double valueRight) {
    const double y = nextLine();
    const double captionEnd = margin + addText(line.caption, caption, {margin, y}, captionRoom).width();
    addText(line.value, value, {valueRight, y}, valueRight - captionEnd - 2).setAnchor(Anchor::Right);
}

void ItemSheet::addColumnAttribute(const AttrLine& line, Color caption, Color value, double valueLeft,
                                   double valueRight) {
    const double y = nextLine();
    addText(line.caption, caption, {margin, y}, valueLeft - margin);
    addText(line.value, value, {valueLeft, y}, valueRight - valueLeft);
}

// A model without a restriction is listed as open to every party. The names wrap as a paragraph
// under the caption.
void ItemSheet::addSchools(const std::string& caption, Color captionColor, Color nameColor) {
    addLine(caption, captionColor);
    addParagraph(getPartyNameString(getPartyrestrictArray(item.model.partyrestrict.value_or(EVERY_PARTY))), nameColor);
}

void ItemSheet::addDescription() {
    addParagraph(item.model.description, TEXT_DESCRIPTION);
}

void ItemSheet::addStoneSetOrDescription(StoneSet set, StoneSetStyle style) {
    constexpr double SLOT_PITCH = 10;
    const SuitStoneId inlaid = SuitStoneId::unpacked(item.stoneId);
    const SuitStoneConfig* stone = item.hasStone() ? g_suitStone->stones.find(inlaid.model) : nullptr;
    // An inlaid stone that the table does not know falls back to the description as well.
    if (!stone) return addDescription();

    // Vietnamese names the stone before its level: "Đá Thanh Nham cấp 5".
    const std::string level = commonText("common.text.suitLevel", inlaid.shownLevel());
    addSubtitle(writesWordsApart() ? joinWords({stone->name, uncapitalized(level)}) : joinWords({level, stone->name}),
                qualityColor(stone->quality));
    addLine(stoneSetTitle(stone->description, set.levelSum,
                          style.showsCount ? std::optional<int>(set.count) : std::nullopt),
            Color::YELLOW);

    const std::string filledSlot = fmt::format("suitStone/stone_{}_18.png", inlaid.model);
    const BonusColumns columns = bonusColumns(*stone, set);
    for (int stones = 2; stones <= shownStoneSetSize(set.count); stones += 2) {
        const double y = nextLine();
        for (const int side : {0, 1}) {
            // The row for 4 stones holds slots 3 and 4. With 3 stones in the set, slot 3 is filled
            // and slot 4 empty, and the bonus is greyed, since 4 exceeds the count.
            add<DynamicSprite>(stones - 1 + side <= set.count ? filledSlot : "UI/ui_4_184_1.png")
                .sized(9, 9)
                .anchored(Anchor::Left)
                .at(margin + side * SLOT_PITCH, y);
        }
        if (const SuitStoneBonus* bonus = stone->conditions.find(stones))
            addSetBonus(*bonus, stones, set, style.activeName, y, columns);
    }
}

ItemSheet::BonusColumns ItemSheet::bonusColumns(const SuitStoneConfig& stone, StoneSet set) const {
    // Each column is as wide as its widest row; where the three do not fit, all shrink alike rather than the names
    // alone. What is left over goes to the names.
    double widestName = 0, widestValue = 0, widestStatus = 0;
    // Must run over the same rows as the loop in `addStoneSetOrDescription`, or a row could be
    // wider than its column.
    for (int stones = 2; stones <= shownStoneSetSize(set.count); stones += 2) {
        const SuitStoneBonus* bonus = stone.conditions.find(stones);
        if (!bonus) continue;
        widestName = std::max(widestName, textWidth(attrName(bonus->id), BONUS_FONT));
        if (const double* value = bonus->value.find(set.levelSum))
            widestValue = std::max(widestValue, textWidth(stoneBonusText(bonus->id, *value), BONUS_FONT));
        widestStatus = std::max(widestStatus, textWidth(stoneBonusStatus(stones, set), BONUS_FONT));
    }
    const double room = width() - margin - bonusLeft();
    const double needed = widestName + widestValue + widestStatus;
    // On a sheet 135 wide with a margin of 7, `room` is 99. Widths of 60, 24 and 40 need 124 but
    // have 99 - 6 = 93, so the scale is 0.75: the status starts at 99 - 30 = 69, the value at 69 -
    // 3 - 18 = 48, and the name keeps 45. Without any bonus `needed` is 0, and the test avoids a
    // division by it.
    const double scale = needed > 0 ? std::min(1.0, (room - 2 * BONUS_GAP) / needed) : 1;
    const double status = room - widestStatus * scale;
    return {.value = status - BONUS_GAP - widestValue * scale, .status = status};
}

void ItemSheet::addSetBonus(const SuitStoneBonus& bonus, int stones, StoneSet set, Color activeName, double y,
                            BonusColumns columns) {
    const double room = width() - margin - bonusLeft();
    const bool isActive = stones <= set.count;
    const auto addColumn = [&](const std::string& text, Color active, double from, double to) {
        addText(text, isActive ? active : INACTIVE_COLOR, {bonusLeft() + from, y}, to - from - BONUS_GAP, BONUS_FONT);
    };
    addColumn(attrName(bonus.id), activeName, 0, columns.value);
    // A level sum without an entry leaves the value column blank; the name and the status still
    // appear.
    if (const double* value = bonus.value.find(set.levelSum))
        addColumn(stoneBonusText(bonus.id, *value), Color::WHITE, columns.value, columns.status);
    // `addColumn` takes a gap off the right end of its column. The last column has no neighbour,
    // so the gap is added here to cancel that.
    addColumn(stoneBonusStatus(stones, set), Color::GREEN, columns.status, room + BONUS_GAP);
}

void ItemSheet::addRequirement(Color color, double fontSize) {
    // A plain colon before the level, in either edition.
    addLine(joinWords({commonText("text.need.level"), ":", item.model.useLevel}), color, fontSize);
}

void ItemSheet::addPrice() {
    addCoins("UI/ui_4_17.png", {margin, nextLine()});
}

void ItemSheet::addRequirementAndPrice(const std::optional<TextRun>& requirement, bool withPrice) {
    // Returns before `nextLine`, which would use up an empty row.
    if (!requirement && !withPrice) return;
    Point left{margin, nextLine()};
    // The requirement gets at most half the inner width, so that room for the price remains.
    if (requirement) left.x += addText(requirement->text, requirement->color, left, innerWidth() / 2).width() + margin;
    if (withPrice) addCoins("UI/ui_4_1.png", left);
}

void ItemSheet::addPotential(double potential) {
    addSeparator();
    addPotentialLine(potential);
}

void ItemSheet::addFooter(double separatorUp, std::optional<double> potential, double potentialUp) {
    const double height = parent()->height();
    // The separator's middle lies 2.5 under `depth`. In a parent 200 high with `separatorUp` 30,
    // skipping to 167.5 puts it 170 from the top, which is 30 over the bottom edge. The parent
    // needs its final height by now.
    skipTo(height - separatorUp - SEPARATOR_HEIGHT / 2);
    addSeparator();
    if (potential) {
        skipTo(height - potentialUp - LINE_HEIGHT / 2);
        addPotentialLine(*potential);
    }
    // A sheet that fits keeps the parent's height, whatever the foot leaves under it.
    if (depth <= height) bottomMargin = height - depth;
}

void ItemSheet::addPotentialLine(double potential) {
    const std::string text = joinWords({commonText("text.equip.potential"), " ", formatWhole(potential)});
    addText(text, POTENTIAL_COLOR, {width() / 2, nextLine()}, innerWidth(), FONT_SIZE + 1).setAnchor(Anchor::Center);
    endsWithPotential = true;
}

// On a screen 320 high, a sheet of 400 gets the scale 0.8, and the parent 0.8 of the sheet's width
// and height. `fitIntoParent` then arrives at the same 0.8 from the parent's size. The size must
// be set first, because both calls after it read it.
void ItemSheet::wrapParent() {
    const double height = depth + bottomMargin;
    const double scale = std::min(SCREEN.height / height, 1.0);
    parent()->setSize({width() * scale, height * scale});
    fitIntoParent();
    addBackground(*parent());
}

// The sheet's origin is its top, so it goes to the parent's upper edge and the lines hang down
// from there. Shrinking narrows the sheet too, and half of the width left over goes to each side.
void ItemSheet::fitIntoParent() {
    const Size room = parent()->size();
    const double scale = std::min(room.height / (depth + bottomMargin), 1.0);
    scaled(scale).at((room.width - width() * scale) / 2, room.height);
}

// Uses up the row and returns its middle: the first line under the default head raises `depth`
// from 47 to 59 and stands at 6 - 59 = -53. Call it once for each row, and keep the result for
// everything on that row.
double ItemSheet::nextLine() {
    depth += LINE_HEIGHT;
    return LINE_HEIGHT / 2 - depth;
}

Label& ItemSheet::addText(const std::string& text, Color color, Point left, double room, double fontSize) {
    return add<Label>(text, fontSize, color).anchored(Anchor::Left).at(left).fitted(room);
}

// Adds the height of the wrapped label, however many lines it has; an empty text takes no room.
void ItemSheet::addParagraph(const std::string& text, Color color) {
    if (text.empty()) return;
    depth += add<Label>(text, FONT_SIZE, color)
                 .anchored(Anchor::TopLeft)
                 .at(margin, -depth)
                 .wrapped(paragraphWidth)
                 .height();
}

// The picture is 11 wide, so the amount starts 2 after it and may reach as far as the right
// margin.
void ItemSheet::addCoins(const std::string& picture, Point left) {
    constexpr double COIN_ROOM = 13;
    add<DynamicSprite>(picture).sized(11, 11).anchored(Anchor::Left).at(left);
    left.x += COIN_ROOM;
    addText(formatWhole(item.saleValue()), Color::WHITE, left, width() - margin - left.x);
}

}  // namespace ink
