#include "game/screens/bag/ItemGestures.h"

#include <cmath>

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
namespace {

constexpr double TAP_SECONDS = 0.3;
constexpr double HOLD_SECONDS = 0.2;
/// A finger that strays no further is holding still.
constexpr double STILL = 5;
constexpr double DRAGGED_SCALE = 1.5;
constexpr int DRAGGED_OPACITY = 160;

}  // namespace

ItemGestures::ItemGestures(HeroPanel& hero, BagPanel& bag) : hero(hero), bag(bag) {}

std::optional<ItemGestures::Touched> ItemGestures::selectAt(Point location) {
    if (const auto cell = bag->selectAt(location)) return Touched{*cell};
    const std::optional<std::int64_t> worn = hero->wornItemAt(location);
    if (!worn) return std::nullopt;
    hero->markSelected(*worn);
    return Touched{{*worn}, true};
}

Claim ItemGestures::onTouchBegan(const Touch& touch) {
    touched = selectAt(touch.location);
    if (!touched) return Claim::Pass;

    if (tapTimer.active()) {
        stopTimers();
        act();
    } else {
        tapTimer = after(TAP_SECONDS, [this] { showDetails(); });
        dragTimer = after(HOLD_SECONDS, [this, start = touch.location] { beginDrag(start); });
    }
    return Claim::Share;
}

void ItemGestures::onTouchMoved(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    if (std::abs(moved.x) <= STILL && std::abs(moved.y) <= STILL) return;
    stopTimers();
    if (moveSprite) moveSprite->setPosition(toLocal(touch.location));
}

void ItemGestures::onTouchEnded(const Touch& touch) {
    dragTimer.cancel();
    if (!moveSprite) return;
    endDrag();
    const bool hasCrossed = touched->isWorn ? bag->pager().hitTest(touch.location) : hero->hitTest(touch.location);
    if (hasCrossed) act(hero->decorationSlotAt(touch.location));
}

void ItemGestures::onTouchCancelled(const Touch&) {
    stopTimers();
    endDrag();
}

void ItemGestures::stopTimers() {
    tapTimer.cancel();
    dragTimer.cancel();
}

void ItemGestures::act(std::optional<int> slot) {
    if (touched->isWorn) return takeoffGeneralEq(touched->cell.itemId);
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
    tapTimer.cancel();
    const ItemInstance* item = touched ? findOwnedItem(touched->cell.itemId) : nullptr;
    if (!item) return;
    bag->pager().setSwipeable(false);
    moveSprite = add<CommonItemIcon>(item->qnt_type, g_items.at(item->model_id))
                     .anchored(Anchor::Bottom)
                     .at(toLocal(location))
                     .scaled(DRAGGED_SCALE);
    moveSprite->setOpacity(DRAGGED_OPACITY);
}

void ItemGestures::endDrag() {
    bag->pager().setSwipeable(true);
    if (moveSprite) moveSprite->removeFromParent();
}

}  // namespace ink
