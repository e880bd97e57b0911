#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size ROB_ICON{14.5, 17};
constexpr double ROB_RIGHT = 145, NAME_WIDTH = 120, TITLE_Y = 97;
constexpr double NAME_FONT = 10, BADGE_GAP = 2;
constexpr Size BADGE{20, 20};

/// Sorts by this in turn: the own row last, escorts first, and of two escorts the one that may be robbed first.
/// A key rather than a comparison of rules, so that rows no rule separates are equal and the order is strict.
auto rowKey(const GridPlayer& row) {
    const bool goods = row.status.has(TravelStatus::ESCORTING);
    const bool protectedEscort = goods && row.status.has(TravelStatus::ROB_PROTECTED);
    const bool refusedToo = protectedEscort && row.status.has(TravelStatus::ROB_REFUSED);
    return std::tuple{isOwnTravelRow(row), !goods, protectedEscort, refusedToo};
}

}  // namespace

std::vector<GridPlayer> orderTravelRows(std::vector<GridPlayer> rows) {
    std::ranges::stable_sort(rows, {}, [](const GridPlayer& row) { return rowKey(row); });
    return rows;
}

TravelPlayerList::TravelPlayerList(TravelLayer& board) : Node(BOX), board(board) {
    add<DynamicSprite>("UI/ui_13_594.png").sized(BOX).anchored(Anchor::BottomLeft);
    add<Label>(commonText("TRAVEL_62"), 12).at(BOX.width / 2, TITLE_Y).fitted(BOX.width - 10);
    view = add<ScrollView>(VIEW).anchored(Anchor::BottomLeft).at(4, 2);
}

void TravelPlayerList::updateGridPlayers(const std::vector<GridPlayer>& players) {
    const std::vector<GridPlayer> rows = orderTravelRows(players);
    view->content().removeAllChildren();
    names.clear();
    robIcons.clear();
    const double height = ROW_HEIGHT * static_cast<double>(rows.size());
    view->setContentSize({VIEW.width, std::max(height, VIEW.height)});
    double y = std::max(height, VIEW.height) - ROW_HEIGHT / 2;
    for (const GridPlayer& row : rows) {
        addNameRow(row, y);
        names.push_back(row.name);
        if (row.status.has(TravelStatus::ESCORTING)) {
            const bool grey = isOwnTravelRow(row) || row.status.has(TravelStatus::ROB_REFUSED) ||
                              row.status.has(TravelStatus::ROB_PROTECTED);
            robIcons[row.charac_id] =
                view->content()
                    .add<PictureButton>(ButtonArt{grey ? "UI/ui_4_211_2.png" : "UI/ui_4_211_1.png"}, ROB_ICON,
                                        [this, id = row.charac_id, status = row.status] { board.robCheck(id, status); })
                    .anchored(Anchor::Right)
                    .at(ROB_RIGHT, y);
        }
        y -= ROW_HEIGHT;
    }
    view->setDraggable(isDraggable());
    view->scrollToStart();
}

void TravelPlayerList::addNameRow(const GridPlayer& row, double y) {
    auto& button = view->content().add<Button>([this, row] { tapName(row); }).anchored(Anchor::Left).at(0, y);
    // The round's badge stands two units after the name. A long name shrinks rather than run under the rob icon at
    // the row's right end.
    const double room = row.innerForceRound != 0 ? BADGE_GAP + BADGE.width : 0;
    auto& name = button.add<Label>(row.name, NAME_FONT, colorByInnerLevel(row.innerForceLvl))
                     .anchored(Anchor::Left)
                     .fitted(NAME_WIDTH - room);
    const Size size{name.width() + room, std::max(name.height(), room > 0 ? BADGE.height : 0.0)};
    button.setSize(size);
    name.at(0, size.height / 2);
    if (room > 0) {
        button.add<DynamicSprite>(fmt::format("UI/ui_4_216_{}.png", row.innerForceRound))
            .sized(BADGE)
            .anchored(Anchor::Right)
            .at(size.width, size.height / 2);
    }
}

bool TravelPlayerList::isDraggable() const {
    return static_cast<double>(names.size()) * ROW_HEIGHT > VIEW.height;
}

Button* TravelPlayerList::robIconOf(std::int64_t roleId) const {
    const auto found = robIcons.find(roleId);
    return found == robIcons.end() ? nullptr : found->second.get();
}

std::vector<std::string> TravelPlayerList::shownNames() const {
    return names;
}

void TravelPlayerList::tapName(const GridPlayer& row) {
    // The own name opens the hero window, another the view of that player's heroes.
    showInfoAction(row.name).perform();
}

}  // namespace ink
