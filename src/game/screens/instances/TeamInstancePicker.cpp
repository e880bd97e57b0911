/*
 * Offers the open team instances as pages of three by two tiles, with the drops of the selected
 * one below. The constructor builds the tiles once, and entries then leads from an instance's id
 * to its tile and team count. A tap reports the instance through onPicked and selects nothing by
 * itself; the selection moves when mark is called, which sets markedId, the drops, the frame and
 * the page.
 */
#include "game/screens/instances/TeamInstancePicker.h"

#include "game/formulas/instances.h"
#include "game/state/Progress.h"
#include "game/tables/xml_copyinfo.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr int COLUMNS = 3, TILES_PER_PAGE = 6;
constexpr Size PAGE{219, 168};
constexpr Size DROPS{212, 46};
constexpr double DROP_PITCH = 46;

}  // namespace

TeamInstancePicker::TeamInstancePicker(const std::function<void(const TeamCopyConfig&)>& onPicked) : Node(SIZE) {
    auto& upper = add<HeadedWell>(Size{SIZE.width, 196}, commonText("challengeCopy.label.selectScene")).at(0, 78);
    auto& lower = add<HeadedWell>(Size{SIZE.width, 74}, commonText("challengeCopy.label.dropThing"));
    grid = upper.add<ScrollView>(PAGE, Scrolling::Horizontal).at((SIZE.width - PAGE.width) / 2, 6);
    drops = lower.add<ScrollView>(DROPS, Scrolling::Horizontal).at(7, 6);
    selectionFrame = grid->content().add<DynamicSprite>("UI/instance_selected.png").sized(73, 73).z(1).visible(false);

    const List<TeamCopyConfig>& copies = g_copyConfig->team;
    for (int position = 1; position <= copies.size(); ++position) {
        const TeamCopyConfig& copy = copies.at(position);
        // The index comes from the table position, so an instance that is not offered leaves its
        // place in the grid empty.
        if (!isTeamCopyOffered(copy, roleProgress(), completedInstance)) continue;
        addTile(copy, position - 1, [this, &copy, onPicked] {
            // Before the first mark, markedId is empty and differs from every id, so no tap is
            // held back.
            if (markedId != copy.id) onPicked(copy);
        });
    }
}

void TeamInstancePicker::addTile(const TeamCopyConfig& copy, int index, std::function<void()> onTap) {
    const int page = index / TILES_PER_PAGE, row = index % TILES_PER_PAGE / COLUMNS;
    grid->setContentSize({(page + 1) * PAGE.width, PAGE.height});
    auto& tile = grid->content().add<InstanceTile>(copy, copy.level, std::move(onTap));
    // Index 7 lies on page 1, row 0, column 1, which gives x = (1 + 1.5 / 3) * 219 = 328.5 and y =
    // 0.75 * 168 = 126.
    tile.at((page + (index % COLUMNS + 0.5) / COLUMNS) * PAGE.width, (0.75 - 0.5 * row) * PAGE.height);
    auto& badge = tile.add<CaptionedSprite>("UI/instance_count.png", Size{16, 16}, "0", 9).at(11, tile.height() - 11);
    entries[copy.id] = {tile, badge.caption()};
}

void TeamInstancePicker::mark(const TeamCopyConfig& copy) {
    markedId = copy.id;
    showDrops(copy.id);
    const auto entry = entries.find(copy.id);
    // Without a tile the drops are shown all the same, while the frame and the page stay as they
    // were.
    if (entry == entries.end()) return;
    const Point place = entry->second.tile->position();
    selectionFrame->at(place).visible(true);
    // Turns to the tile's page: x = 328.5 lies on page 1, so the offset is -219.
    grid->setOffset({-std::floor(place.x / PAGE.width) * PAGE.width, 0});
}

void TeamInstancePicker::setTeamCount(int copyId, int count) {
    const auto entry = entries.find(copyId);
    if (entry != entries.end()) entry->second.teamCount->setText(std::to_string(count));
}

void TeamInstancePicker::showDrops(int copyId) {
    drops->content().removeAllChildren();
    const List<CopyDrop>* listed = g_copyinfoConfig.find(copyId);
    if (!listed) return;

    double right = 0;
    for (const CopyDrop& drop : *listed) {
        const ItemConfig* item = g_items.find(drop.id);
        // An unknown item leaves no gap, since right moves on after an icon was added.
        if (!item) continue;
        auto& icon = drops->content().add<ItemIcon>(drop.id, drop.quality).at(right + DROP_PITCH / 2, DROPS.height / 2);
        if (item->compositeID != 0)
            icon.add<Label>(fmt::format("1/{}", item->stackLimit), 9).anchored(Anchor::BottomRight).at(38, 1).z(1);
        right += DROP_PITCH;
    }
    drops->setContentSize({right, DROPS.height});
    drops->scrollToStart();
}

}  // namespace ink
