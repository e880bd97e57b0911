/*
 * Turns touches on the upgrade tab's list into a choice or a drag. A touch on a stone has the tab
 * select it at once; a hold then lifts a copy that follows the finger, and the point where the
 * touch ends decides whether the tab is asked to resolve or degrade the stone.
 */
#include "game/screens/suitstones/StoneDragReader.h"

#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/toolkit/ItemPager.h"

namespace ink {

StoneDragReader::StoneDragReader(UpgradeStoneLayer& tab) : tab(tab), gestures(add<GestureReader>(RULES)) {}

Claim StoneDragReader::onTouchBegan(const Touch& touch) {
    const std::optional<int> index = tab.list().cellAt(touch.location);
    if (!index || *index >= std::ssize(tab.entries())) return Claim::Pass;
    // Copied before loadStoneDetail, which replaces the tab's entries.
    touched = tab.entries()[*index];
    tab.loadStoneDetail(*index);
    gestures->began(touch, {.onHold = [this](Point start) { beginDrag(start); }});
    return Claim::Share;
}

void StoneDragReader::onTouchMoved(const Touch& touch) {
    if (gestures->moved(touch) && drag) drag->follow(touch.location);
}

void StoneDragReader::onTouchEnded(const Touch& touch) {
    gestures->ended();
    // A touch that lifted nothing has already done its work by selecting.
    if (!drag) return;
    endDrag();
    if (!touched) return;
    if (tab.resolveZone().contains(touch.location)) return tab.resolveStone(*touched);
    if (tab.degradeZone().contains(touch.location)) tab.degradeSuitStone(*touched);
}

void StoneDragReader::onTouchCancelled(const Touch&) {
    gestures->cancel();
    endDrag();
}

void StoneDragReader::beginDrag(Point start) {
    if (!touched) return;
    tab.list().setSwipeable(false);
    drag = DragIcon::lift(*this, start);
    // The copy shows the stone, its star and its badges, but neither its level nor the advance mark.
    drag->add<SuitStonePicture>(touched->stone, SuitStonePicture::Level::Left)
        .anchored(Anchor::Bottom)
        .addWearer(touched->hero, touched->item);
}

void StoneDragReader::endDrag() {
    // An emptied list stays unswipeable, as loadSuitStoneList leaves it.
    tab.list().setSwipeable(!tab.entries().empty());
    if (drag) drag->removeFromParent();
}

}  // namespace ink
