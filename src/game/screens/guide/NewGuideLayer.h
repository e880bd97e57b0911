#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

enum class GuideDirection;

/// Leads a new player from step to step with a bubble, one at a time. It only points: it never takes a touch.
/// Each change of step is stored on the server at once. The city's first talk offers the guide and its refusal; there
/// is no panel of its own for that, as nothing would open one.
class NewGuideLayer {
public:
    // For the screens that take part. A place is on the screen, whatever the parent; the row's is the default.

    /// Shows the current step's bubble if the step belongs to this screen. Call it from `onEnter`. A screen that
    /// places the bubble itself may also turn it another way than its row does.
    static bool showCurrentStep(Node& screen, std::optional<Point> place = {},
                                std::optional<GuideDirection> direction = {});
    /// The same beside `target`, a box on the screen: at the middle of the side, of the row's own and then the others,
    /// where the bubble stays on the screen and covers the least of `keepClear`, what the step asks the player to read.
    static bool showCurrentStepBeside(Node& screen, Rect target, const std::vector<Rect>& keepClear);
    static bool isAt(std::initializer_list<int> steps);
    /// Completes the current step if it is one of these. `showNext` takes the place of the next step's own bubble.
    static void completeIfAt(std::initializer_list<int> steps, const std::function<void()>& showNext = {});
    /// The player has declined what the series asks for: back to the quests, unless the guide is off. A guide that is
    /// over stays over: the step between series would start it again for a player who has finished or left it.
    static void leaveSeries();
    /// The tabbed frame has been closed with its button.
    static void onFrameClosed();

    // For the city.

    /// Starts the series that belongs to the current place in the story, if there is one.
    static void checkGuid();
    /// Opens the function menu for a series that goes on there.
    static void popGuideCallBack();
    /// Starts a series that has been waiting for a new item. False when it cannot, for want of the function menu.
    static bool startSeriesForNewItem();
    /// Points a beginner at the task tracker.
    static void guideForAcceptTask();

    // The steps themselves.

    static void storeStep(int step);
    static void newGuideComplete_c2s(const std::function<void()>& showNext = {});
    /// Shows the bubble of any step that belongs to `screen`, in place of the open one.
    static bool showGuidePop(Node& screen, int step, std::optional<Point> place = {},
                             std::optional<GuideDirection> direction = {});
    /// The same on any node, such as a popup of the step's screen.
    static void show(Node& parent, int step, std::optional<Point> place = {},
                     std::optional<GuideDirection> direction = {});
    /// The middle of the side of a widget that faces the step's bubble, turned as the row or as `direction` says:
    /// where its arrow ends.
    static Point facing(const Node& widget, int step, std::optional<GuideDirection> direction = {});
    static void removeGuideLaye();
    /// Where the open bubble lies on screen, as far as it bobs; nothing without one.
    static std::optional<Rect> openBubbleArea();
    /// Removes the bubble only if it stands on the city.
    static void clearGuid();
};

/// A screen that places the bubbles of some of its steps itself, at what they point at: completing the step before
/// shows the next one through it.
class PlacesGuideBubbles {
public:
    /// Shows the current step's bubble where the screen wants it; false leaves it to the row's point.
    virtual bool showGuideStep() = 0;

protected:
    PlacesGuideBubbles() = default;
    PlacesGuideBubbles(const PlacesGuideBubbles&) = default;
    PlacesGuideBubbles& operator=(const PlacesGuideBubbles&) = default;
    ~PlacesGuideBubbles() = default;
};

using GuidedScreenTest = bool (*)(const Node&);

/// Gives back the screen that had joined under `moduleName` before, or none.
GuidedScreenTest registerGuidedScreen(std::string moduleName, GuidedScreenTest isInstance);
void restoreGuidedScreen(const std::string& moduleName, GuidedScreenTest previous);

/// A screen joins the guide with one of these in its own source file, under the `ModuleName` of its steps:
///     const GuidedScreen<TowerLayer> guided{"TowerLayer"};
/// The guide passes over steps that are on, or lead into, a screen that has not joined. One that stands in for a
/// screen, as in a test, holds only while it lives: the screen that had joined before comes back as it goes.
template <typename T>
struct GuidedScreen {
    GuidedScreen(std::string moduleName)
        : name(moduleName), previous(registerGuidedScreen(std::move(moduleName), [](const Node& node) {
              return !!dynamic_cast<const T*>(&node);
          })) {}
    ~GuidedScreen() { restoreGuidedScreen(name, previous); }
    GuidedScreen(const GuidedScreen&) = delete;
    GuidedScreen& operator=(const GuidedScreen&) = delete;

private:
    std::string name;
    GuidedScreenTest previous;
};

}  // namespace ink
