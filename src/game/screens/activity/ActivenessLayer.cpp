/*
 * Shows one of four tabs in a framed window, and registers the two destinations that open it at
 * the reward or the activity tab. The constructor builds the frame and an empty content node,
 * which showTab then clears and fills at each change of tab.
 */
#include "game/screens/activity/ActivenessLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/activity/ActivenessChests.h"
#include "game/screens/activity/ActivenessTasks.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/screens/activity/AssistantLayer.h"
#include "game/screens/activity/DailyActivityLayer.h"
#include "game/screens/bars/NoticeLayer.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const Entrance toActiveness{Destination::Activeness, [] { ActivenessLayer::open(ActivenessLayer::Tab::Reward); }};
const Entrance toCalendar{Destination::ActivityCalendar, [] { ActivenessLayer::open(ActivenessLayer::Tab::Activity); }};

constexpr Rect WELL{7, 6, 460, 262};
constexpr BaseDialog::TabLook TABS{.pitch = 70, .name = PALE_YELLOW, .chosenName = {255, 202, 28}};

// The order must follow the Tab enum, since the tab number is cast straight to it. Tab counts from
// 1, so the first name belongs to Reward.
std::vector<std::string> tabNames() {
    return {commonText("daily.label.reward"), commonText("daily.label.activity"), commonText("daily.label.assistant"),
            commonText("daily.label.announcement")};
}

}  // namespace

const ListedScreen<ActivenessLayer> listed{[] { ActivenessLayer::open(ActivenessLayer::Tab::Reward); }};

ActivenessLayer::ActivenessLayer(Tab first)
    : BaseDialog(
          "UI/471.png", tabNames(), [this](int tab) { showTab(static_cast<Tab>(tab)); }, TABS) {
    // This frame closes with the smaller button of the panels, hung from the same corner.
    setCloseButtonArt(CloseButton::PANEL);
    closeButton().at(FRAME.width, FRAME.height - 3);
    panel().add<DynamicScale9Sprite>("UI/ui_13_354.png", WELL.size()).at(WELL.center());
    // Has to exist before showTab runs, which starts by clearing it.
    content = panel().add();
    selectTab(static_cast<int>(first));
    showTab(first);
}

// The signal goes out after the base class has done its own exit work. It is static, so a listener
// needs no window to connect to.
void ActivenessLayer::onExit() {
    BaseDialog::onExit();
    closed.emit();
}

// The screens of the tab being left are removed, not hidden, so whatever they held is lost. Coming
// back to Reward builds new chests and a new task list.
void ActivenessLayer::showTab(Tab tab) {
    content->removeAllChildren();
    switch (tab) {
        case Tab::Reward:
            content->add<ActivenessChests>();
            content->add<ActivenessTasks>();
            break;
        case Tab::Activity: content->add<DailyActivityLayer>(); break;
        case Tab::Assistant: content->add<AssistantLayer>(); break;
        case Tab::Announcement:
            content->addChild(NoticeLayer::create()).anchored(Anchor::Center).at(WELL.center());
            break;
    }
}

}  // namespace ink
