/*
 * Shows either the items a hero wears or the bag as cells in a pager, with a frame on the marked
 * one. showHero and showBag both replace the ids in `listed` and start at the first page, while
 * refresh fills the cells again from those same ids, keeping the mark. Items are looked up by id
 * each time a cell is filled, so a refresh picks up new levels and stones.
 */
#include "game/screens/forge/EquipmentList.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/equipSlots.h"
#include "game/state/ItemStore.h"
#include "game/state/Strengthening.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/Style.h"

namespace ink {

namespace {

/// What turns a page of the bag.
constexpr double SWIPE = 46;
constexpr double GLIDE_SECONDS = 0.15;
/// The empty slots behind a hero's items, at four fifths of their picture.
constexpr double SLOT_FRAME_SCALE = 0.8;

}  // namespace

EquipmentList::EquipmentList(Options wanted) : Node(SIZE), options(std::move(wanted)) {
    at(59, 5);
    add<DynamicSprite>("UI/ui_13_69.png").sized(SIZE).at(SIZE.center());
    // Two by four cells of 43 by 45 take 86 by 180 of the 92 by 185 given.
    pager = add<ItemPager>(PagerLayout{{92, 185}, 2, 4, {43, 45}, SWIPE, options.snaps, options.glides}).at(0, 76);
    // The bag's pages bear no number: the list shows its items and the hint below them, nothing more.
    if (options.captionKey) {
        add<Label>(commonText(options.captionKey), 10, TEXT_DESCRIPTION).at(SIZE.width / 2, 32).boxed({80, 48});
    }
}

void EquipmentList::showHero(int heroId) {
    list(sortHeroEquipments(heroId), false);
}

void EquipmentList::showBag() {
    list(bagEquipment(), true);
}

void EquipmentList::list(std::vector<std::int64_t> itemIds, bool ofBag) {
    listed = std::move(itemIds);
    showsBag = ofBag;
    marked = 0;
    pager->setSwipeable(ofBag);
    refresh();
    pager->showPage(0);
}

// A hero gets a cell for each slot, worn or not.
void EquipmentList::refresh() {
    const int count = static_cast<int>(listed.size());
    pager->setCells(showsBag ? count : EQUIP_SLOT_COUNT, [this, count](Node& cell, int index) {
        if (!showsBag) cell.add<DynamicSprite>("UI/ui_4_34.png").scaled(SLOT_FRAME_SCALE);
        if (index < count) fillCell(cell, listed[index]);
    });
}

void EquipmentList::fillCell(Node& cell, std::int64_t itemId) {
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;

    // The cap lowers only the frame shown in the bag: with a cap of 4, quality 5 is framed as 4
    // and quality 3 stays 3.
    const int cap = showsBag ? options.bagQualityCap.value_or(item->qnt_type) : item->qnt_type;
    auto& entry = cell.add<ItemCell>(
        item->model_id, std::min<int>(item->qnt_type, cap), item->stone_id,
        [this, itemId] {
            // Marked before the page hears of the tap, so that its handler can still move the
            // frame back.
            mark(itemId);
            options.onTap(itemId);
        },
        options.glowsStones);
    if (options.badgesStones) entry.putStoneOnBadge();
    entry.middle().add<Label>(fmt::format("+{}", item->lvl), 8).anchored(Anchor::TopRight).at(18, 19);
    entry.setSelected(itemId == marked);
}

void EquipmentList::mark(std::int64_t itemId) {
    marked = itemId;
    for (int index = 0; index < std::ssize(listed); ++index) {
        const Node* cell = pager->findCell(index);
        // A cell may be absent, or hold no entry if its item is gone; fillCell frames those filled
        // later.
        if (auto* entry = cell ? cell->findChild<ItemCell>() : nullptr) entry->setSelected(listed[index] == marked);
    }
}

bool EquipmentList::takesSwipeAt(Point onScreen) const {
    return pager->hitTest(onScreen);
}

void EquipmentList::turnPageBy(double pulled) {
    // A pull of -60 goes one page on, 46 goes one back, and 45 does nothing.
    if (!showsBag || std::abs(pulled) < SWIPE) return;
    pager->showPage(pager->page() + (pulled < 0 ? 1 : -1), options.glides ? GLIDE_SECONDS : 0);
}

}  // namespace ink
