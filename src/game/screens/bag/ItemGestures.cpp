/*
 * Turns touches on the bag and on the worn items into one of three acts: showing, using or moving
 * an item. The first touch picks the item and keeps it in touched, which the gesture callbacks
 * read later. A hold lifts a drag icon, and letting go over the other panel does the same as a
 * double tap.
 */
#include "game/screens/bag/ItemGestures.h"

#include "game/screens/bag/BagActions.h"
#include "game/screens/bag/BagPanel.h"
#include "game/screens/bag/HeroPanel.h"
#include "game/screens/bag/ItemUsing.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemPager.h"

namespace ink {

ItemGestures::ItemGestures(HeroPanel& hero, BagPanel& bag) : hero(hero), bag(bag), gestures(add<GestureReader>()) {}

std::optional<ItemGestures::Touched> ItemGestures::selectAt(Point location) {
    // The bag is asked first, and the hero's slots only when it has no item at that point.
    if (const auto cell = bag->selectAt(location)) return Touched{*cell};
    const std::optional<std::int64_t> worn = hero->wornItemAt(location);
    if (!worn) return std::nullopt;
    hero->markSelected(*worn);
    return Touched{{*worn}, true};
}

Claim ItemGestures::onTouchBegan(const Touch& touch) {
    touched = selectAt(touch.location);
    if (!touched) return Claim::Pass;
    gestures->began(touch, {.onSingle = [this] { showDetails(); },
                            .onDouble = [this] { act(); },
                            .onHold = [this](Point start) { beginDrag(start); }});
    return Claim::Share;
}

void ItemGestures::onTouchMoved(const Touch& touch) {
    // The reader must hear of every move, so it is asked before the drag is checked.
    if (gestures->moved(touch) && drag) drag->follow(touch.location);
}

void ItemGestures::onTouchEnded(const Touch& touch) {
    gestures->ended();
    if (!drag) return;
    endDrag();
    // A worn item has to land on the bag's pager, a bag item on the figure box. Let go elsewhere,
    // it stays where it was.
    const bool hasCrossed = touched->isWorn ? bag->pager().hitTest(touch.location) : hero->takesDropAt(touch.location);
    if (hasCrossed) act(hero->decorationSlotAt(touch.location));
}

void ItemGestures::onTouchCancelled(const Touch&) {
    gestures->cancel();
    endDrag();
}

void ItemGestures::act(std::optional<int> slot) {
    // A worn item only comes off, so the slot is ignored here.
    if (touched->isWorn) return takeoffGeneralEq(touched->cell.itemId);
    // A decoration dropped on its slot is checked as any use of an item is, so the companion, who can wear nothing,
    // is told so at once, as on a double tap, rather than the server being asked to put it on.
    if (bag->tab() != BagTab::Temporary) useItemWithID(*this, touched->cell, hero->heroId(), slot);
}

void ItemGestures::showDetails() const {
    const int modelId = touched ? getItemModelId(touched->cell.itemId) : 0;
    const ItemConfig* model = g_items.find(modelId);
    if (!model) return;
    if (model->itemType == ItemType::HeroCard && model->upgradeHeroID.value_or(0) != 0)
        return HeroCardInfoLayer::show(modelId);
    EquipDetailInfoLayer::show(touched->cell.itemId, getHeroLevel(hero->heroId()));
}

void ItemGestures::beginDrag(Point location) {
    const ItemInstance* item = touched ? findOwnedItem(touched->cell.itemId) : nullptr;
    // Leaves before swiping is turned off, so an item no longer owned does not lock the pager.
    if (!item) return;
    bag->pager().setSwipeable(false);
    drag = DragIcon::lift(*this, location);
    drag->add<CommonItemIcon>(item->qnt_type, g_items.at(item->model_id)).anchored(Anchor::Bottom);
}

void ItemGestures::endDrag() {
    // Undoes what beginDrag turned off. A cancelled touch comes here even without a drag, hence
    // the check below.
    bag->pager().setSwipeable(true);
    if (drag) drag->removeFromParent();
}

}  // namespace ink
