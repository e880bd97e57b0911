/*
 * Builds a sideways strip of suit cells from g_rewardSuit between two arrows that move it one view
 * at a time. Tapping a cell marks it, reveals its action button and opens a tip beside it; the
 * button then dresses the suit, takes it off, or opens CallSuitLayer if the suit is not owned. The
 * maps filled by addCell are keyed by suit id and tie these steps together, while ownership and
 * the dressed suit are read from the pet store.
 */
#include "game/screens/pets/CallSuitTab.h"

#include <algorithm>

#include "game/screens/pets/CallSuitLayer.h"
#include "game/screens/pets/PetSuitTips.h"
#include "game/state/PetStore.h"
#include "game/tables/xml_pet_suit.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size CELL{140, 150};
constexpr double VIEW_HEIGHT = 196;
constexpr double SCROLL_SECONDS = 0.3;
constexpr double FRAME_SECONDS = 0.1;
constexpr Color DARKENED{54, 54, 54};

// Ownership is tested first, so a suit that is not owned gets the calling caption whatever is
// dressed.
std::string actionLabel(int suitId) {
    if (!findIsHaveSuit(suitId)) return commonText("BIRD_85");
    return commonText(g_petSuitInfo.dressed_pet_suit == suitId ? "common.label.cancel" : "BIRD_84");
}

}  // namespace

CallSuitTab::CallSuitTab(Size area) {
    setSize(area);
    auto& view = add<ScrollView>(Size{VIEW_WIDTH, VIEW_HEIGHT}, Scrolling::Horizontal)
                     .at((area.width - VIEW_WIDTH) / 2, (area.height - VIEW_HEIGHT) / 2);
    // Must be set before the loop, since addCell puts its cells into this view's content.
    suitSW = view;
    // Counts only the suits shown, so a skipped one leaves no gap in the strip.
    int count = 0;
    for (const auto& [id, suit] : g_rewardSuit) {
        // addCell dereferences title_id, so a suit without one must not reach it.
        if (suit.title_id) addCell(count++, id);
    }
    // Never narrower than the view: one suit needs 153 but gets 306, five get 765.
    view.setContentSize({std::max(CELL_PITCH * count, VIEW_WIDTH), VIEW_HEIGHT});
    view.scrollToStart();

    const double middle = area.height / 2;
    previous = add<PictureButton>(ButtonArt{"UI/pet_arrow_left.png", "UI/pet_arrow_left.png"}, Size{24, 40}, [this] {
                   showPrevious();
               }).at(view.position().x - 24, middle);
    next = add<PictureButton>(ButtonArt{"UI/pet_arrow_right.png", "UI/pet_arrow_right.png"}, Size{24, 40}, [this] {
               showNext();
           }).at(view.position().x + VIEW_WIDTH + 24, middle);
}

Button* CallSuitTab::cell(int suitId) const {
    return widgetOf(suitMenu, suitId);
}

Button* CallSuitTab::actionButton(int suitId) const {
    return widgetOf(actionMenu, suitId);
}

void CallSuitTab::addCell(int position, int suitId) {
    const PetSuitConfig& suit = g_rewardSuit.at(suitId);
    const bool owned = findIsHaveSuit(suitId);
    Node& place = suitSW->content().add().sized(CELL_PITCH, VIEW_HEIGHT).at(CELL_PITCH * position, 0);
    const Point middle{CELL_PITCH / 2, VIEW_HEIGHT - CELL.height / 2 - 2};
    // Added before the button and 6 larger each way, so it shows as a rim of 3 around the cell.
    auto& frame = place.add<DynamicSprite>("UI/pet_call_chosen.png").sized(CELL.width + 6, CELL.height + 6).at(middle);
    frame.setVisible(false);
    chosenFrames[suitId] = frame;

    auto& button = place.add<Button>(CELL, [this, suitId] { showCallSuitInfo(suitId); }).at(middle);
    auto& background = button.add<DynamicSprite>("UI/pet_call_bg.png").sized(CELL).at(CELL.center());
    auto& figure = button.add<DynamicActionSprite>("Pet/" + suit.ui_model, FRAME_SECONDS).at(CELL.width / 2, 62);
    figure.setScale(0.5);
    button.add<DynamicSprite>("UI/" + *suit.title_id).sized(100, 26).at(CELL.width / 2, CELL.height - 20);
    if (!owned) {
        background.setColor(DARKENED);
        figure.setColor(DARKENED);
        button.add<DynamicSprite>("UI/pet_suit_lock.png").sized(20, 20).at(CELL.width - 14, 16);
    }
    suitMenu[suitId] = button;

    auto& action = place
                       .add<TextButton>(
                           actionLabel(suitId), [this, suitId] { callSuitAction(suitId); }, Size{70, 22})
                       .at(CELL_PITCH / 2, 14);
    action.setVisible(false);
    actionMenu[suitId] = action;
}

void CallSuitTab::showPrevious() {
    if (suitSW->isAtStart()) return;
    // The offset falls as the strip moves on, so going back adds a view's width, which is two
    // cells.
    suitSW->setOffset(suitSW->offset() + Point{VIEW_WIDTH, 0}, SCROLL_SECONDS);
}

void CallSuitTab::showNext() {
    if (suitSW->isAtEnd()) return;
    suitSW->setOffset(suitSW->offset() - Point{VIEW_WIDTH, 0}, SCROLL_SECONDS);
}

void CallSuitTab::showCallSuitInfo(int suitId) {
    for (const auto& [id, frame] : chosenFrames) frame->setVisible(id == suitId);
    for (const auto& [id, action] : actionMenu) action->setVisible(id == suitId);
    // The caption may be stale: dressing another suit relabels only that suit's button, so this
    // one is rewritten whenever it is revealed.
    label(suitId);
    TipLayer::showTipHVEX(callSuitInfoLines(g_rewardSuit.at(suitId))).placeNear(*suitMenu.at(suitId));
}

void CallSuitTab::label(int suitId) {
    if (Button* action = actionButton(suitId)) action->caption().setText(actionLabel(suitId));
}

// Ownership and the dressed suit are read at the tap, not when the cell was built. Passing 0 takes
// the dressed suit off.
void CallSuitTab::callSuitAction(int suitId) {
    if (!findIsHaveSuit(suitId)) return CallSuitLayer::show();
    // The tab stays as it is; only the button tells the new state.
    dressPetSuit(g_petSuitInfo.dressed_pet_suit == suitId ? 0 : suitId);
    label(suitId);
}

}  // namespace ink
