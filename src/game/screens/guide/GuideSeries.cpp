#include <algorithm>

#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/guide/GuideScreens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"

namespace ink {
namespace {

constexpr double ABOVE_MENU = 52;
constexpr Point DAILY_EVENTS_BUTTON = ActivitiesLayer::placeOf(ButtonGroup::Daily) - Point{0, 24};
constexpr int TOWER_SERIES = 700;
constexpr int DRIFT_SERIES = 800;

struct Series {
    QuestPosition startsAt;
    /// The bubble that leads to the series' screen. The step after it is the one stored.
    int firstBubble;
    /// Without one it points at the daily events.
    std::optional<MenuSlot> button;
};

constexpr Series SERIES[] = {
    {{1, 2}, 250, MenuSlot::Hero},
    {{1, 3}, 300, MenuSlot::Hero},
    {{1, 4}, 400, MenuSlot::Hero},
    {{2, 1}, 450, MenuSlot::Strengthen},
    {{2, 2}, 500, MenuSlot::Strengthen},
    {{2, 6}, 550, MenuSlot::Hero},
    {{3, 1}, 600, MenuSlot::Hero},
    {{3, 4}, 650, MenuSlot::InnerForce},
    {{4, 2}, TOWER_SERIES},
    {{5, 5}, 750, MenuSlot::Hero},
    {{6, 1}, DRIFT_SERIES},
    {{6, 2}, 900, MenuSlot::Estate},
};

std::optional<Point> placeAbove(MenuSlot slot) {
    const auto* menu = findOpen<ExpandMenuLayer>();
    const Button* button = menu ? menu->item(slot) : nullptr;
    if (!button) return std::nullopt;
    return Point{button->position().x, ABOVE_MENU};
}

void showOnCity(int bubble, Point place) {
    if (Node* city = findGuidedScreen(GUIDE_CITY)) NewGuideLayer::showGuidePop(*city, bubble, place);
}

void openMenu() {
    if (auto* menu = findOpen<ExpandMenuLayer>()) menu->expand(true);
}

void startSeries(int firstBubble, Point place) {
    const int step = firstPlayableStep(firstBubble + 1);
    NewGuideLayer::storeStep(step);
    if (step != firstBubble + 1) return NewGuideLayer::guideForAcceptTask();

    showOnCity(firstBubble, place);
    if (firstBubble != DRIFT_SERIES) openMenu();
}

}  // namespace

void NewGuideLayer::checkGuid() {
    if (isAt({GUIDE_OFF})) return;
    const Series* series = std::ranges::find(SERIES, currentTask.position().taskStart(), &Series::startsAt);
    if (series == std::end(SERIES)) return;

    const std::optional<Point> place = series->button ? placeAbove(*series->button) : DAILY_EVENTS_BUTTON;
    if (!place) return;
    startSeries(series->firstBubble, *place);
    if (series->firstBubble == TOWER_SERIES) SceneLayer::guideOverTip();
}

void NewGuideLayer::popGuideCallBack() {
    constexpr int OPEN_HEART_METHODS = 754;

    openMenu();
    const std::optional<Point> place = placeAbove(MenuSlot::HeartMethod);
    if (place && isAt({OPEN_HEART_METHODS})) showOnCity(OPEN_HEART_METHODS, *place);
}

bool NewGuideLayer::startSeriesForNewItem() {
    if (!isAt({350, 850})) return true;
    const std::optional<Point> place = placeAbove(MenuSlot::Hero);
    if (place) startSeries(g_leadHero.guid_step, *place);
    return place.has_value();
}

}  // namespace ink
