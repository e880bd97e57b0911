#include "game/screens/activity/DailyLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/RedDots.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ButtonHub.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PANEL{376, 208};
/// From the content's top left.
constexpr Point FIRST_PLACE{30, -20};
constexpr double COUNTDOWN_FONT = 12;

const GuidedScreen<DailyLayer> guided{"DailyLayer"};

}  // namespace

const ListedScreen<DailyLayer> listed;

DailyLayer::DailyLayer() : Dialog(PANEL, "UI/ui_13_105.png") {
    setTag(DAILY_LAYER_TAG);
    ButtonHub::addTitle(panel(), "UI/004.png");
    grid = panel()
               .add<ButtonHub>(ButtonHub::Layout{.first = FIRST_PLACE})
               .at((PANEL.width - ButtonHub::VIEW.width) / 2, 18);
    updateBtn();
    btnActionChanged.connect(*this, [this](ActivityButton mark, bool shown) { updateBtnAction_new(mark, shown); });
}

void DailyLayer::onEnter() {
    NewGuideLayer::showCurrentStep(*this);
}

void DailyLayer::updateBtn() {
    const std::vector<DailyEvent> events = offeredDailyEvents();
    grid->reset(static_cast<int>(events.size()));
    for (const DailyEvent& event : events) addButton(event);
}

void DailyLayer::addButton(const DailyEvent& event) {
    const Button& button = grid->addButton(event.icon, event.word, event.button, [this, event] { choose(event); });
    if (!event.secondsLeft) return;

    // The red dots tell of each change of the events' states, and so of their countdowns. A countdown's figures stand
    // in the gap between its button and the one below, about 2 units under its own: hung from the top of its line,
    // whose leading lies above the figures, they would touch the next row's button.
    const Point place = button.position();
    const double gap = ButtonHub::PITCH.height - button.height();
    grid->content()
        .add<CountdownLabel>(Countdown{}, COUNTDOWN_FONT, Color::RED)
        .worded([](int seconds) { return seconds > 0 ? dateFormate(seconds) : ""; })
        .following(btnActionChanged,
                   [secondsLeft = event.secondsLeft] { return Countdown::startingNow(secondsLeft()); })
        .at(place.x, place.y - button.height() / 2 - gap / 2)
        .z(1);
}

void DailyLayer::updateBtnAction_new(ActivityButton mark, bool shown) {
    if (grid->showMark(mark, shown)) return;
    // Its event has just begun.
    if (shown && groupOf(mark) == ButtonGroup::Daily) updateBtn();
}

void DailyLayer::choose(const DailyEvent& event) {
    // The flag changes while the menu is still open, so the button's ring follows it before the menu goes.
    event.noteTapped();
    close();
    goTo(event.destination);
}

}  // namespace ink
