/*
 * Builds a framed panel with a title picture and the account fields, and moves the whole form on
 * and off the screen. The fields' boxes stay hidden during either slide and appear only once
 * slideIn has come to rest.
 */
#include "game/screens/accounts/SlidingForm.h"

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.2;

}  // namespace

SlidingForm::SlidingForm(const std::string& titlePicture) {
    panel = add<DynamicScale9Sprite>("UI/ui_13_403.png", PANEL).at(SCREEN_CENTER);
    panel->add<DynamicSprite>(titlePicture).anchored(Anchor::Top).at(PANEL.width / 2, PANEL.height - 3);
    fields = panel->add<AccountFields>().at(245, 205);
}

Node& SlidingForm::addButton(const std::string& captionPicture, std::function<void()> onTap) {
    return panel->add<FormButton>(captionPicture, std::move(onTap));
}

void SlidingForm::slideIn(Point from) {
    fields->setBoxesShown(false);
    setPosition(from);
    run(sequence(moveTo(SLIDE_SECONDS, {}), call([this] { fields->setBoxesShown(true); })));
}

// An entry still under way is stopped first, or its last step would show the boxes again during
// the exit.
void SlidingForm::slideOut(Point to, std::function<void()> next) {
    fields->setBoxesShown(false);
    panel->setTouchEnabled(false);
    stopAllActions();
    run(sequence(moveTo(SLIDE_SECONDS, to), call([this, next = std::move(next)] {
                     removeFromParent();
                     if (next) next();
                 })));
}

}  // namespace ink
