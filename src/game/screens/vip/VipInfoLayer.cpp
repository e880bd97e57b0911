/*
 * Builds the window that compares the VIP levels: a fixed header row above a scrolling table, with
 * the player's own level highlighted as a column. Header and table share the same left edge, width
 * and column formula, which is what keeps each heading above its values. The rows come from the
 * top-VIP table's show list, and each cell's value is looked up by level and row id. Everything is
 * drawn once in the constructor, so a later change of level shows only in a new window.
 */
#include "game/screens/vip/VipInfoLayer.h"

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/tables/xml_topvip.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr int TOP_LEVEL = 12;
constexpr double NAME_COLUMN = 118;
constexpr double LEVEL_COLUMN = 26;
// Centres the table in the window: (460 - 118 - 12 * 26) / 2 = 15. A wider column or one more
// level shrinks this margin on both sides.
constexpr double LEFT = (VipInfoLayer::SIZE.width - NAME_COLUMN - TOP_LEVEL * LEVEL_COLUMN) / 2;
constexpr double ROW = 18;
constexpr double HEADER_Y = 238;
constexpr Size LIST{NAME_COLUMN + TOP_LEVEL * LEVEL_COLUMN, 182};
constexpr double LIST_TOP = HEADER_Y - 12;

/// The middle of the column of a level, from the left edge of the table.
constexpr double columnX(int level) {
    // Level 1 lies at 118 + 13 = 131 and level 12 at 118 + 299 = 417, within a table 430 wide.
    return NAME_COLUMN + (level - 0.5) * LEVEL_COLUMN;
}

/// A column's heading: the "V" picture, then a picture for each digit of the level, centred on `middle`.
void addLevelHeading(Node& header, int level, Point middle) {
    // The digits 1 to 9 use the picture of their own number; zero is picture 10. Level 10 thus
    // becomes the pictures 11, 1, 10.
    constexpr int ZERO_GLYPH = 10, LETTER_GLYPH = 11;
    constexpr Size GLYPH{9, 11};
    constexpr double STEP = 7;
    std::vector<int> pictures{LETTER_GLYPH};
    for (const char digit : std::to_string(level)) pictures.push_back(digit == '0' ? ZERO_GLYPH : digit - '0');
    // The pictures are 9 wide but only 7 apart, so they overlap, and the last one counts in full.
    // Level 10 has three pictures: 2 * 7 + 9 = 23, so the first starts 11.5 left of the middle.
    double x = middle.x - (STEP * static_cast<double>(pictures.size() - 1) + GLYPH.width) / 2;
    for (const int picture : pictures) {
        header.add<DynamicSprite>(fmt::format("UI/001_{}.png", picture))
            .sized(GLYPH)
            .anchored(Anchor::Left)
            .at(x, middle.y);
        x += STEP;
    }
}

}  // namespace

VipInfoLayer& VipInfoLayer::create(int z) {
    return runningScene().add<VipInfoLayer>(z == 0 ? Z_WINDOW : z);
}

VipInfoLayer::VipInfoLayer(int z) : Dialog(SIZE, USUAL_PANEL, z) {
    setTitle(commonText("vip.label.privilegeTitle"));
    panel()
        .add<Label>(commonText("vip.label.functionTip"), 10, Color::GREEN)
        .anchored(Anchor::Left)
        .at(LEFT, SIZE.height - 42)
        .fitted(SIZE.width - 2 * LEFT);
    addHeader();
    addRows();
    panel().add<TextButton>(commonText("common.label.close"), [this] { close(); }).at(SIZE.width / 2, 22);
}

void VipInfoLayer::addHeader() {
    // The node hangs by its bottom edge, half a row below HEADER_Y, so that the middle of the row
    // falls on HEADER_Y.
    auto& header = panel().add<Node>(Size{LIST.width, ROW}).anchored(Anchor::BottomLeft).at(LEFT, HEADER_Y - ROW / 2);
    header.add<DynamicScale9Sprite>("UI/ui_4_602.png", Size{NAME_COLUMN, ROW}).at(NAME_COLUMN / 2, ROW / 2);
    header.add<Label>(commonText("vip.label.privilegeColumn"), 10, TEXT_HEADING)
        .at(NAME_COLUMN / 2, ROW / 2)
        .fitted(NAME_COLUMN - 8);
    for (int level = 1; level <= TOP_LEVEL; ++level) {
        const char* background = level == TOP_LEVEL ? "UI/ui_4_604.png" : "UI/ui_4_603.png";
        header.add<DynamicScale9Sprite>(background, Size{LEVEL_COLUMN, ROW}).at(columnX(level), ROW / 2);
        addLevelHeading(header, level, {columnX(level), ROW / 2});
    }
}

void VipInfoLayer::addRows() {
    const auto& rows = g_topvip->showlist;
    // The content is never lower than the view, so a short list still hangs from the top: 5 rows
    // take 90 but the height stays 182. With 12 rows it grows to 216 and scrolls.
    const double height = std::max(LIST.height, static_cast<double>(rows.size()) * ROW);
    auto& list = panel().add<ScrollView>(LIST).anchored(Anchor::TopLeft).at(LEFT, LIST_TOP);
    list.setContentSize({LIST.width, height});
    Node& table = list.content();

    const int highlighted = g_leadHero.vip_level;
    // Level 0 and levels above the last column have no column to highlight, and without rows there
    // would be nothing to run through.
    if (highlighted >= 1 && highlighted <= TOP_LEVEL && !rows.empty()) {
        // Through every row, closed by an end piece on the first row and one on the last.
        const double bottom = height - static_cast<double>(rows.size()) * ROW;
        const double x = columnX(highlighted);
        // For 5 rows in the height of 182 the bottom is 92, so this piece is 90 high with its
        // middle at 137.
        table.add<DynamicScale9Sprite>("UI/ui_4_605.png", Size{LEVEL_COLUMN, height - bottom})
            .at(x, (height + bottom) / 2);
        table.add<DynamicSprite>("UI/ui_4_608.png").anchored(Anchor::Top).at(x, height);
        table.add<DynamicSprite>("UI/ui_4_609.png").anchored(Anchor::Bottom).at(x, bottom);
    }
    int index = 0;
    for (const VipComparisonRow& row : rows) {
        // Heights are counted from the bottom, so the first row's middle is 9 below the top of the
        // content.
        const double y = height - (index + 0.5) * ROW;
        const char* background = index % 2 == 0 ? "UI/ui_4_606.png" : "UI/ui_4_607.png";
        // The row backgrounds are added after the highlight; the lower z keeps them from covering
        // it. One unit less than the row's height leaves a thin gap between rows.
        table.add<DynamicScale9Sprite>(background, Size{LIST.width, ROW - 1}).at(LIST.width / 2, y).z(-1);
        table.add<Label>(row.text, 10, TEXT_PLAIN).anchored(Anchor::Left).at(4, y).fitted(NAME_COLUMN - 8);
        for (int level = 1; level <= TOP_LEVEL; ++level) {
            const int value = vipPrivilegeAt(level, row.id);
            // A number row prints the value itself. In any other row the value only chooses
            // between two pictures, 1 or more against less than 1.
            if (row.type == VipRowStyle::Number) {
                table.add<Label>(std::to_string(value), 10, Color::YELLOW)
                    .at(columnX(level), y)
                    .fitted(LEVEL_COLUMN - 2);
            } else {
                table.add<DynamicSprite>(value >= 1 ? "UI/ui_4_151.png" : "UI/ui_4_152.png").at(columnX(level), y);
            }
        }
        ++index;
    }
    list.scrollToStart();
}

const ListedScreen<VipInfoLayer> listed{[] { VipInfoLayer::create(); }};

}  // namespace ink
