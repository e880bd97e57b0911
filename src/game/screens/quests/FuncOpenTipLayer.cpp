/*
 * Announces a newly opened function on a panel that slides in from above the screen. A listener
 * set up at program start adds the layer to the running scene for each announcement. The OK button
 * either sends the icon flying to the menu slot or activity button that the announcement names, or
 * closes the layer at once. Closing removes the layer and then lets the newcomer's guide check
 * what comes next.
 */
#include "game/screens/quests/FuncOpenTipLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PANEL{456, 135.6};

// The variable exists for its initialiser, which connects the listener; the permanent owner keeps
// it connected whichever screens come and go.
[[maybe_unused]] const bool listening = [] {
    functionAnnounced.connect(Owner::forever(), [](const FunctionAnnouncement& announcement) {
        runningScene().add<FuncOpenTipLayer>(announcement);
    });
    return true;
}();

}  // namespace

FuncOpenTipLayer::FuncOpenTipLayer(const FunctionAnnouncement& announcement)
    : ModalScreen(Z_ANNOUNCEMENT), announcement(announcement) {
    setTouchPriority(TOUCH_ANNOUNCEMENT);

    auto& panel = add<DynamicSprite>("UI/ui_13_399.png").sized(PANEL).at(SCREEN_CENTER);
    if (const FunctionOpenText* words = g_funcBtnNameList->find(announcement.textKey)) {
        panel.add<Label>(words->text, 10, Color::YELLOW).at(PANEL.center()).boxed({340, 40});
    }
    okButton = panel.add<TextButton>(commonText("common.label.ok"), [this] { acknowledge(); }).at(PANEL.width / 2, 22);
    // The icon is a child of the layer, not of the panel, so it can leave the panel on its flight.
    // Without a picture the handle stays empty.
    if (announcement.icon) icon = add<DynamicSprite>(announcement.icon).at(SCREEN_CENTER.x, panel.bounds().top() - 25);

    setY(SCREEN.height);
    run(ease(Ease::SineInOut, moveTo(1, {})));
}

void FuncOpenTipLayer::acknowledge() {
    // Disabled at the first tap, so that a second one cannot start another flight while the icon
    // is under way.
    okButton->setEnabled(false);
    // Without a picture there is nothing to fly, wherever the button lives: it closes at once.
    if (icon) {
        if (const auto* slot = std::get_if<MenuSlot>(&announcement.home)) return flyIntoMenu(*slot);
        if (const auto* button = std::get_if<ActivityButton>(&announcement.home))
            return fly(ActivitiesLayer::placeOf(groupOf(*button)));
    }

    close();
    // The choice itself passes over a role that has an alliance; a role that waits for its gang's is offered it too.
    if (announcement.function == GameFunction::League) goTo(Destination::AllianceChoice);
}

void FuncOpenTipLayer::flyIntoMenu(MenuSlot slot) {
    auto* menu = findOpen<ExpandMenuLayer>();
    if (!menu) return fly(std::nullopt);
    menu->reload();
    menu->expand(true);

    // Looked up only after the reload and expansion, so the flight aims at the menu as it now
    // stands.
    Button* button = menu->item(slot);
    if (!button) return fly(std::nullopt);
    button->setVisible(false);
    // A handle rather than a bare pointer: the button may be gone by the time the icon lands, and
    // the arrival then does nothing.
    fly(button->position(), [button = Handle<Button>(*button)] {
        if (!button) return;
        button->setVisible(true);
        playEffectOnce(*button, "Effect/1320041", 0.1).at(button->size().center());
    });
}

// Needs an icon, which the caller has checked. It swells to 1.2 in 0.2 seconds and travels for 1
// more; with no destination it closes after the swelling alone.
void FuncOpenTipLayer::fly(std::optional<Point> destination, std::function<void()> onArrival) {
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        if (onArrival) onArrival();
        close();
    };
    icon->run(sequence(scaleTo(0.2, 1.2), destination ? moveTo(1, *destination) : delay(0), call(arrive)));
}

void FuncOpenTipLayer::close() {
    removeFromParent();
    NewGuideLayer::checkGuid();
}

const UnlistedScreen<FuncOpenTipLayer> unlisted{
    "announces a function at the moment it opens", [] {
        runningScene().add<FuncOpenTipLayer>(
            FunctionAnnouncement{GameFunction::Pub, "Pub", "UI/ui_4_263_1.png", MenuSlot::Tavern});
    }};

}  // namespace ink
