#include "game/screens/items/CompactSheet.h"

#include "game/formulas/PartyTypes.h"
#include "game/tables/Texts.h"

namespace ink {
namespace {

constexpr double BASE_LINES_TOP = 41;
/// The name, the icon, the link button and the main attribute; the flowing lines start under it.
constexpr double HEAD_HEIGHT = 72;
/// What the values and the icon take of the width.
constexpr double BESIDE_CAPTIONS = 110;
constexpr double ICON_COLUMN = 56;
/// From the widest caption to the values.
constexpr double VALUE_GAP = 10;
constexpr double NAME_WRAP = 80;
/// The description wraps this much short of the sheet's width.
constexpr double DESCRIPTION_INSET = 10;

constexpr Color BASE_CAPTION{255, 255, 191};
constexpr Color EXTRA_CAPTION{85, 163, 255};
constexpr Color UNMET_REQUIREMENT{255, 51, 51};

AttrLines linesAt(const AttrList& attrs, int level) {
    const bool startsWithMain = !attrs.empty() && !isExtraAttr(attrs.front().type);
    return listedAttrLines(strengthenedAttrs(attrs, startsWithMain ? level : 0));
}

/// A main attribute stands on the row of its place in the list, wherever the extra ones come in it.
std::vector<int> baseRowsOf(const AttrList& attrs) {
    std::vector<int> rows;
    for (int index = 0; index < std::ssize(attrs); ++index) {
        const int type = attrs[index].type;
        if (!isExtraAttr(type) && g_attrKey.contains(type)) rows.push_back(index);
    }
    return rows;
}

double captionWidth(const AttrLines& lines) {
    double widest = 45;
    for (const auto* group : {&lines.base, &lines.extra}) {
        for (const AttrLine& line : *group)
            widest = std::max(widest, Label(line.caption, ItemSheet::FONT_SIZE).width());
    }
    return widest;
}

}  // namespace

CompactSheet::CompactSheet(const ShownItem& shown, const AttrList& attrs, int bonusLevel)
    : CompactSheet(shown, linesAt(attrs, bonusLevel), baseRowsOf(attrs)) {}

CompactSheet::CompactSheet(const ShownItem& shown, const AttrLines& lines, const std::vector<int>& baseRows)
    : ItemSheet(shown, captionWidth(lines) + BESIDE_CAPTIONS) {
    addStrip();
    addName(true, NAME_WRAP);
    itemIcon = addIcon<CommonItemIcon>(item.quality, item.model, item.hasStone());
    setInset(margin, width() - DESCRIPTION_INSET);

    // The values stand in one column after the widest caption; beside the icon they stop short of it.
    const double valueLeft = margin + width() - BESIDE_CAPTIONS + VALUE_GAP;
    for (std::size_t line = 0; line < lines.base.size(); ++line) {
        depth = BASE_LINES_TOP + baseRows[line] * LINE_HEIGHT;
        addColumnAttribute(lines.base[line], BASE_CAPTION, Color::WHITE, valueLeft, width() - ICON_COLUMN);
    }
    depth = std::max(depth, BASE_LINES_TOP);
    skipTo(HEAD_HEIGHT);
    for (const AttrLine& line : lines.extra)
        addColumnAttribute(line, EXTRA_CAPTION, Color::WHITE, valueLeft, width() - margin);
    addSeparator();
}

Point CompactSheet::underIcon() const {
    const Rect above = itemIcon->bounds();
    return {above.center().x, (above.y - HEAD_HEIGHT) / 2};
}

void CompactSheet::addBookLines() {
    if (!item.isBook()) return;
    addSubtitle(commonText("item.kunfu.book"), Color::YELLOW);
    // Two flowing lines of the family's height: the names stay on one line, shrunk if they must, so that the popup
    // keeps its fitted height.
    addLine(commonText("text.kunfu.character"), BASE_CAPTION);
    addLine(getPartyNameString(getPartyrestrictArray(item.model.partyrestrict.value_or(EVERY_PARTY))), Color::GREEN);
}

void CompactSheet::addRequirementFor(int userLevel) {
    addRequirement(userLevel < item.model.useLevel ? UNMET_REQUIREMENT : Color::WHITE);
}

void CompactSheet::addTermsFor(int userLevel) {
    if (item.model.useLevel > 0) addRequirementFor(userLevel);
    if (item.saleValue() > 0) addPrice();
}

void CompactSheet::wrapParent() {
    // The tails count the head, the separator under the extra attributes and, for the potential, its separator and
    // its line; what they leave over goes under the last line.
    const double fixed = HEAD_HEIGHT + SEPARATOR_HEIGHT + (endsWithPotential ? SEPARATOR_HEIGHT + LINE_HEIGHT : 0);
    bottomMargin = (endsWithPotential ? POTENTIAL_TAIL : PLAIN_TAIL) - fixed;
    ItemSheet::wrapParent();
}

}  // namespace ink
