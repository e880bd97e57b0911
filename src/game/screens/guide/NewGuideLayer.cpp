/*
 * Keeps the player's place in the beginner's guide and shows the bubble for it. The step lives in
 * g_leadHero.guid_step, and storeStep() changes it and tells the server in one go. Finishing a
 * step goes through newGuideComplete_c2s(), which stores the next playable step, removes the old
 * bubble and then shows the new one. Bubbles are put up by show(), which first takes down the
 * last, so at most one is open.
 */
#include "game/screens/guide/NewGuideLayer.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/guide/GuideScreens.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_NewGuidScript.h"

namespace ink {
namespace {

constexpr int Z_BUBBLE = 1000;
constexpr int LAST_BEGINNER_LEVEL = 10;

auto& openBubble = runStore<Handle<GuideBubble>>();

// A missing row and a direction outside the range from Below to Left both mean that the step has
// no bubble.
bool hasBubble(const GuideStep* row) {
    return row && row->direction >= GuideDirection::Below && row->direction <= GuideDirection::Left;
}

/// Where a bubble turned so points at the box: the middle of the side that it stands at.
Point spotBeside(Rect target, GuideDirection direction) {
    // y grows upward. For a box at (10, 20) that is 40 wide and 30 high, Below gives (30, 20),
    // Above (30, 50), Right (50, 35) and Left (10, 35).
    const Point middle = target.center();
    switch (direction) {
        case GuideDirection::Below: return {middle.x, target.y};
        case GuideDirection::Above: return {middle.x, target.top()};
        case GuideDirection::Right: return {target.right(), middle.y};
        case GuideDirection::Left: return {target.x, middle.y};
    }
    return middle;
}

// Areas are summed one by one, so a spot where two kept boxes overlap counts twice.
double coveredArea(Rect bubble, const std::vector<Rect>& keepClear) {
    double area = 0;
    for (const Rect& kept : keepClear) {
        const Rect common = bubble.intersection(kept);
        if (!common.empty()) area += common.width * common.height;
    }
    return area;
}

}  // namespace

bool NewGuideLayer::showCurrentStep(Node& screen, std::optional<Point> place, std::optional<GuideDirection> direction) {
    return showGuidePop(screen, g_leadHero.guid_step, place, direction);
}

bool NewGuideLayer::showCurrentStepBeside(Node& screen, Rect target, const std::vector<Rect>& keepClear) {
    const GuideStep* row = g_newGuid.find(g_leadHero.guid_step);
    if (!hasBubble(row)) return false;
    // The row's own side comes first, because a tie below goes to the earlier side.
    std::vector<GuideDirection> sides{row->direction};
    for (const GuideDirection side :
         {GuideDirection::Above, GuideDirection::Below, GuideDirection::Right, GuideDirection::Left}) {
        if (side != row->direction) sides.push_back(side);
    }
    std::optional<GuideDirection> best;
    double bestCovered = 0;
    for (const GuideDirection side : sides) {
        const Point spot = spotBeside(target, side);
        const Rect reach = GuideBubble::reach(side);
        // reach() is measured from the spot, so adding the spot gives the box on screen, with the
        // whole bob included.
        const Rect bubble{{spot.x + reach.x, spot.y + reach.y}, reach.size()};
        const bool onScreen =
            bubble.x >= 0 && bubble.y >= 0 && bubble.right() <= SCREEN.width && bubble.top() <= SCREEN.height;
        if (!onScreen) continue;
        const double covered = coveredArea(bubble, keepClear);
        // Strictly less, so order decides ties: if the row's side covers 200 and Above and Below
        // 50 each, Above wins.
        if (!best || covered < bestCovered) {
            best = side;
            bestCovered = covered;
        }
    }
    // When no side fits on the screen, the row's own side is used all the same.
    return showCurrentStep(screen, spotBeside(target, best.value_or(row->direction)), best.value_or(row->direction));
}

bool NewGuideLayer::isAt(std::initializer_list<int> steps) {
    return std::ranges::find(steps, g_leadHero.guid_step) != steps.end();
}

void NewGuideLayer::completeIfAt(std::initializer_list<int> steps, const std::function<void()>& showNext) {
    if (isAt(steps)) newGuideComplete_c2s(showNext);
}

void NewGuideLayer::leaveSeries() {
    // A guide that is switched off stays off; storing a step here would start it again.
    if (isAt({GUIDE_OFF})) return;
    storeStep(GUIDE_BETWEEN_SERIES);
    removeGuideLaye();
}

void NewGuideLayer::onFrameClosed() {
    constexpr int BEFORE_SIDE_TASKS = 608;
    constexpr int BEFORE_HEART_METHODS = 753;

    if (isAt({BEFORE_HEART_METHODS})) return newGuideComplete_c2s(popGuideCallBack);
    // With no side task on show, the series ends here. Otherwise step 608 falls through to the
    // list below, which contains it, and completes normally.
    if (isAt({BEFORE_SIDE_TASKS}) && !isSubTaskItemShow()) return storeStep(GUIDE_BETWEEN_SERIES);
    completeIfAt({252, 303, 356, 403, 453, 503, 554, BEFORE_SIDE_TASKS, 625, 656});
}

void NewGuideLayer::guideForAcceptTask() {
    if (g_leadHero.level > LAST_BEGINNER_LEVEL) return;
    if (Node* city = findGuidedScreen(GUIDE_CITY)) showGuidePop(*city, GUIDE_ACCEPT_TASK);
}

// The local step changes at once, without waiting for an answer, so code that runs straight
// afterwards already sees the new one.
void NewGuideLayer::storeStep(int step) {
    g_leadHero.guid_step = step;
    send(Packet_C2S_Login_Guide_Complete{.step = step});
}

void NewGuideLayer::newGuideComplete_c2s(const std::function<void()>& showNext) {
    const GuideStep* done = g_newGuid.find(g_leadHero.guid_step);
    if (!done) return;

    const int next = firstPlayableStep(guideStepAfter(g_leadHero.guid_step));
    storeStep(next);
    removeGuideLaye();
    // Called after the new step is stored, which popGuideCallBack() relies on: it is passed on at
    // step 753 and tests for 754.
    if (showNext) return showNext();

    const GuideStep* row = g_newGuid.find(next);
    // Past the end of a series, or when steps were skipped, the player is sent to accept a task
    // instead. Step 403 shows it: its NextID is GUIDE_BETWEEN_SERIES, but guideStepAfter() gives
    // 350, so the two differ.
    if (!row || next != done->NextID) return guideForAcceptTask();
    Node* screen = findGuidedScreen(row->ModuleName);
    if (!screen) return;
    auto* placer = dynamic_cast<PlacesGuideBubbles*>(screen);
    // The screen may place the bubble itself; the position in the row is the fallback.
    if (!placer || !placer->showGuideStep()) show(*screen, next);
}

// The step need not be the stored one: a series shows its first bubble, say 250, while 251 is
// stored. True means that the screen matched, even if the row has no bubble.
bool NewGuideLayer::showGuidePop(Node& screen, int step, std::optional<Point> place,
                                 std::optional<GuideDirection> direction) {
    const GuideStep* row = g_newGuid.find(step);
    if (!row || !isGuidedScreen(screen, row->ModuleName)) return false;
    show(screen, step, place, direction);
    return true;
}

void NewGuideLayer::show(Node& parent, int step, std::optional<Point> place, std::optional<GuideDirection> direction) {
    // Comes before the test of the row, so a step without a bubble still clears the last one.
    removeGuideLaye();
    const GuideStep* row = g_newGuid.find(step);
    if (!hasBubble(row)) return;
    // Places are given in screen units, whether by the caller or the row, and are converted for
    // the parent.
    openBubble = parent.add<GuideBubble>(*row, direction.value_or(row->direction))
                     .at(parent.toLocal(place.value_or(Point{row->vx, row->vy})))
                     .z(Z_BUBBLE);
}

Point NewGuideLayer::facing(const Node& widget, int step, std::optional<GuideDirection> direction) {
    const GuideStep* row = g_newGuid.find(step);
    return spotBeside(widget.screenBounds(), direction.value_or(row ? row->direction : GuideDirection::Above));
}

std::optional<Rect> NewGuideLayer::openBubbleArea() {
    // The handle can still be set after the bubble has left the scene, so both are tested.
    if (!openBubble || openBubble->isRemoved()) return std::nullopt;
    return openBubble->area();
}

void NewGuideLayer::removeGuideLaye() {
    if (openBubble) openBubble->removeFromParent();
}

// Removes a bubble that hangs directly on the city; one on another screen stays.
void NewGuideLayer::clearGuid() {
    if (openBubble && isGuidedScreen(*openBubble->parent(), GUIDE_CITY)) removeGuideLaye();
}

}  // namespace ink
