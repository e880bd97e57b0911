/*
 * Draws a fixed table with one row per VIP level, in a list that shows six rows at a time and
 * scrolls through the rest. Each row's texts come from the login reward table by level, and the
 * header and the rows share `columnMiddle`, which keeps them aligned. The player's level only
 * picks the highlighted row, once, when the window is built.
 */
#include "game/screens/welfare/RewardInfoLayer.h"

#include <algorithm>

#include "game/state/RoleStore.h"
#include "game/tables/xml_login_reward.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// The rows stand for levels 0 to 12.
constexpr int VIP_LEVELS = 13;
constexpr int COLUMNS = 9;
// The order here is the order of columns 2 to 5, so it has to match the header pictures.
constexpr int LISTED_ITEMS[] = {400220, 400322, 400241, 400144};
constexpr Size ROW{450, 34};
constexpr double LEFT = 12;

/// Columns count from 1.
double columnMiddle(int column) {
    // A column is 450 / 9 = 50 wide, so column 1 is centred at 25 and column 9 at 425.
    return (column - 0.5) * ROW.width / COLUMNS;
}

std::string rowPicture(int level) {
    if (level == g_leadHero.vip_level) return "UI/ui_13_344.png";
    return level % 2 == 0 ? "UI/ui_13_390_2.png" : "UI/ui_13_390_3.png";
}

/// The texts from the second column on.
std::vector<std::string> cellsOf(const ResourceReward& tier) {
    // Four items, three plain amounts and the money make eight cells, which with the level's
    // picture fill the nine `COLUMNS`. An item that the tier lacks still adds an empty cell, or
    // the later ones would slide to the left.
    std::vector<std::string> cells;
    for (const int id : LISTED_ITEMS) {
        const auto item = std::ranges::find(tier.item, id, &ItemReward::id);
        cells.push_back(item == tier.item.end() ? "" : std::to_string(item->count));
    }
    for (const int amount : {tier.prestige, tier.gangcontris, tier.xiuwei}) cells.push_back(std::to_string(amount));
    cells.push_back(formatWhole(tier.money));
    return cells;
}

Node& addRow(Node& list, int level) {
    Node& row = list.add<DynamicSprite>(rowPicture(level)).sized(ROW);
    row.add<DynamicSprite>(fmt::format("UI/251_{:02}.png", level)).at(columnMiddle(1), ROW.height / 2);

    const ResourceReward* tier = g_login_reward->daily_rewards.find(level);
    // A level without a tier keeps its row, with the level's picture alone.
    if (!tier) return row;
    int column = 1;
    for (const std::string& cell : cellsOf(*tier)) {
        row.add<Label>(cell, 11, TEXT_PLAIN).at(columnMiddle(++column), ROW.height / 2).fitted(46);
    }
    return row;
}

}  // namespace

const ListedScreen<RewardInfoLayer> listed;

void RewardInfoLayer::show() {
    openScreen<RewardInfoLayer>().z(Z_POPUP);
}

RewardInfoLayer::RewardInfoLayer() : BaseDialog("UI/236.png") {
    panel()
        .add<Label>(commonText("loginReward.label.infoTips"), 10, Color::GREEN)
        .anchored(Anchor::Left)
        .at(LEFT + 6, 280)
        .fitted(300);

    Node& header = panel().add<DynamicScale9Sprite>("UI/ui_13_13.png", Size{ROW.width, 22});
    header.anchored(Anchor::BottomLeft).at(LEFT, 248);
    for (int column = 1; column <= COLUMNS; ++column) {
        header.add<DynamicSprite>(fmt::format("UI/250_{}.png", column)).at(columnMiddle(column), 11);
    }

    auto& list = panel().add<ScrollView>(Size{ROW.width, 6 * ROW.height}).at(LEFT, 42);
    list.setContentSize({ROW.width, VIP_LEVELS * ROW.height});
    for (int level = 0; level < VIP_LEVELS; ++level) {
        // Heights count from the bottom of the content: level 0 has its top edge at 13 * 34 = 442,
        // and level 12 at 34.
        addRow(list.content(), level).anchored(Anchor::TopLeft).at(0, (VIP_LEVELS - level) * ROW.height);
    }
    panel().add<TextButton>(commonText("common.label.close"), [this] { close(); }).at(FRAME.width / 2, 25);
}

}  // namespace ink
