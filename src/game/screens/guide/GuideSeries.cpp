#include "game/screens/guide/GuideSeries.h"

#include <algorithm>
#include <utility>

#include "game/screens/guide/GuideScreens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/Buttons.h"

namespace ink {
namespace {

/// Just over the top edge of the function menu's bottom row. The bubble stands above that point and bobs down into
/// the button; it hangs on the city, under the menu, so the settings button lies over the right end of a bubble that
/// points at the hero button beside it.
constexpr double ABOVE_MENU = 52;
/// Where a series without a menu button points: under the daily events, at the window's top right.
constexpr Point TOP_RIGHT{SCREEN.width - 148, SCREEN.height - 45};
constexpr int TOWER_SERIES = 700;
constexpr int DRIFT_SERIES = 800;

constexpr GuideSeries SERIES[] = {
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

/// The bag items that steps point at, by step.
constexpr std::pair<int, int> GUIDE_ITEMS[] = {
    {326, 400232}, {551, 400420}, {604, 400231}, {613, 400247}, {751, 400364}};

GuideScene& mainScene() {
    static GuideScene scene;
    return scene;
}

std::optional<Point> placeAbove(MenuSlot slot) {
    const Button* button = mainScene().menuButton ? mainScene().menuButton(slot) : nullptr;
    if (!button) return std::nullopt;
    return Point{button->position().x, ABOVE_MENU};
}

void showOnCity(int bubble, Point place) {
    if (Node* city = findGuidedScreen(GUIDE_CITY)) NewGuideLayer::showGuidePop(*city, bubble, place);
}

void openMenu() {
    if (mainScene().openMenu) mainScene().openMenu();
}

void startSeries(int firstBubble, Point place) {
    const int step = firstPlayableStep(firstBubble + 1);
    NewGuideLayer::storeStep(step);
    if (step != firstBubble + 1) return NewGuideLayer::guideForAcceptTask();

    showOnCity(firstBubble, place);
    if (firstBubble != DRIFT_SERIES) openMenu();
}

}  // namespace

GuideSceneOf::GuideSceneOf(const GuideScene& scene) {
    mainScene() = scene;
}

std::span<const GuideSeries> guideSeries() {
    return SERIES;
}

std::optional<int> guideItemOf(int step) {
    const auto* item = std::ranges::find(GUIDE_ITEMS, step, &std::pair<int, int>::first);
    if (item == std::end(GUIDE_ITEMS)) return std::nullopt;
    return item->second;
}

void NewGuideLayer::checkGuid() {
    if (isAt({GUIDE_OFF})) return;
    const GuideSeries* series = std::ranges::find(SERIES, currentTask.position().taskStart(), &GuideSeries::startsAt);
    if (series == std::end(SERIES)) return;

    const std::optional<Point> place = series->button ? placeAbove(*series->button) : std::optional(TOP_RIGHT);
    if (!place) return;
    startSeries(series->firstBubble, *place);
    if (series->firstBubble == TOWER_SERIES && mainScene().towerTip) mainScene().towerTip();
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
