#include "game/screens/activity/DailyLayer.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/screens/activity/Navigation.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScrollHints.h"

namespace ink {
namespace {

constexpr Size PANEL{376, 208};
constexpr Size VIEW{348, 155};
constexpr int COLUMNS = 6;
constexpr Size PITCH{57, 53};
/// From the content's top left.
constexpr Point FIRST_PLACE{31.5, -24};
/// The last row's names and countdowns hang below their buttons.
constexpr double FOOT = 6;
constexpr Color COUNTDOWN_COLOR{255, 80, 64};

const GuidedScreen<DailyLayer> guided{"DailyLayer"};

}  // namespace

DailyLayer::DailyLayer() : Dialog(PANEL, "UI/ui_13_105.png") {
    panel().add<DynamicSprite>("UI/004.png").at(PANEL.width / 2, PANEL.height - 17);
    grid = panel().add<ScrollView>(VIEW).at((PANEL.width - VIEW.width) / 2, 18);
    updateBtn();
    addScrollHints(*grid, PITCH.height / 2);
    btnActionChanged.connect(*this,
                             [this](ActivityButton button, bool marked) { updateBtnAction_new(button, marked); });
}

void DailyLayer::onEnter() {
    NewGuideLayer::showCurrentStep(*this);
}

void DailyLayer::updateBtn() {
    const std::vector<DailyEvent> events = offeredDailyEvents();
    const int count = static_cast<int>(events.size());
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const double height = std::max(VIEW.height, rows * PITCH.height + FOOT);

    buttons.clear();
    grid->content().removeAllChildren();
    grid->setContentSize({VIEW.width, height});
    for (int index = 0; index < count; ++index) {
        const int column = index % COLUMNS;
        const int row = index / COLUMNS;
        addButton(events[index], FIRST_PLACE + Point{column * PITCH.width, height - row * PITCH.height});
    }
    grid->scrollToStart();
}

void DailyLayer::addButton(const DailyEvent& event, Point place) {
    Button& button = grid->content().add<WordMenuItem>(event.icon, event.word, [this, event] { choose(event); });
    button.setPosition(place);
    setAttentionRing(button, isButtonMarked(event.button));
    buttons[event.button] = button;
    if (!event.secondsLeft) return;

    const auto timeLeft = [secondsLeft = event.secondsLeft] {
        const int seconds = secondsLeft();
        return seconds > 0 ? dateFormate(seconds) : "";
    };
    grid->content().add<TickingLabel>(timeLeft, 9, COUNTDOWN_COLOR).at(place.x, place.y - 27.5).z(1);
}

void DailyLayer::updateBtnAction_new(ActivityButton button, bool marked) {
    if (const auto shown = buttons.find(button); shown != buttons.end())
        return setAttentionRing(*shown->second, marked);
    // Its event has just begun.
    if (marked && groupOf(button) == ButtonGroup::Daily) updateBtn();
}

void DailyLayer::choose(const DailyEvent& event) {
    close();
    event.noteTapped();
    goTo(event.destination);
}

}  // namespace ink
