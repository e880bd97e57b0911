#include "game/screens/activity/DailyActivityLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/DailyEvents.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/TextColumn.h"
#include "platform/base/Log.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Rect BOARD{132, 10, 330, 254};
/// Inside the board, a little above its foot.
constexpr Rect VIEW{BOARD.x, BOARD.y + 5, BOARD.width, BOARD.height - 10};
/// The event buttons' cells, and the room between them.
constexpr Size CELL{55, 60};
constexpr Size SCENE_PICTURE{316.5, 139.5};
constexpr double MARGIN = (VIEW.width - SCENE_PICTURE.width) / 2;
constexpr double SPACING = 6;
constexpr int REWARD_QUALITY = 1;

struct CalendarEvent {
    /// Its button in the daily events menu, whose pictures, flag and destination it shares.
    ActivityButton button;
    const char* scenePicture;
    std::vector<int> rewards;
};

const std::array<CalendarEvent, 5> CALENDAR{{
    {BTN_MINBATTLE, "UI/664_2_1.png", {400828, 400996, 400827, ITEM_MONEY}},
    {BTN_ESCAPEKILL, "UI/664_2.png", {400241, 400220, ITEM_MONEY}},
    {BTN_INTRUDER, "UI/664_4.png", {400241, 400677, ITEM_MONEY}},
    {BTN_ALLISEAL, "UI/664_3.png", {401009, 401010, 401011, ITEM_MONEY}},
    {BTN_TREASUREWAR, "UI/664_5.png", {ITEM_MONEY}},
}};

void addRewards(TextColumn& column, const std::vector<int>& rewards) {
    Node& space = column.addSpace(62, 0);
    Node& strip = space.add();
    for (const int item : rewards) {
        if (item == ITEM_MONEY) {
            strip.add<ItemIcon>(item, REWARD_QUALITY);
        } else {
            strip.add<TooltipItemButton>(item, REWARD_QUALITY);
        }
    }
    arrangeInRow(strip, {VIEW.width / 2, 22}, 21);
    space.add<DynamicSprite>("UI/612.png").sized(55, 15).at(VIEW.width / 2, 54);
}

void addText(TextColumn& column, std::vector<TextRun> runs) {
    column.addText(std::move(runs), 11, MARGIN, SPACING);
}

void addScene(TextColumn& column, const CalendarEvent& event) {
    Node& space = column.addSpace(SCENE_PICTURE.height, SPACING);
    const Point middle = space.size().center();
    const auto enter = [destination = findDailyEvent(event.button).value().destination] { goTo(destination); };
    space.add<DynamicSprite>(event.scenePicture).sized(SCENE_PICTURE).at(middle);
    space.add<PictureButton>(buttonPair("UI/ui_7_230"), Size{63, 59}, enter).at(middle);
}

}  // namespace

DailyActivityLayer::DailyActivityLayer() {
    add<DynamicScale9Sprite>("UI/ui_13_735.png", BOARD.size()).at(BOARD.center());
    detail = add();

    auto& menu = add<InkSingleMenu>();
    // While the mine battle is marked, every event of the calendar rings; the mark is read only as the tab is built.
    const bool ringsAll = isButtonMarked(BTN_MINBATTLE);
    for (int index = 0; index < std::ssize(CALENDAR); ++index) {
        const DailyEvent event = findDailyEvent(CALENDAR[index].button).value();
        const int column = index % 2;
        const int row = index / 2;
        Button& button = menu.add<WordMenuItem>(event.icon, event.word, [this, index] { showEvent(index + 1); })
                             .at(40 + (CELL.width + SPACING) * column, 232 - (CELL.height + SPACING) * row);
        setAttentionRing(button, ringsAll);
        if (index == 0) button.activate();
    }
    // Each touch writes the chosen event and how far its detail is scrolled to the log, for finding out why an arrow
    // shows or not.
    add<TouchWatcher>([this] {
        if (!shown) return;
        GAME_LOG("activity calendar: event {}, offset y {}, lowest y {}", chosen, shown->offset().y,
                 shown->minOffset().y);
    });
    isBuilt = true;
}

void DailyActivityLayer::showEvent(int number) {
    constexpr Color TIME_COLOR{0, 255, 255};
    const CalendarEvent& event = CALENDAR.at(number - 1);
    detail->removeAllChildren();
    auto& column = detail->add<TextColumn>(VIEW.size(), MARGIN).at(VIEW.origin());
    addText(column, {{joinWords({commonText("daily.label.activityTime"), " "}), PALE_YELLOW},
                     {numberedText("daily.label.activityTimeContent_", number), TIME_COLOR}});
    addScene(column, event);
    addText(column, {{joinWords({commonText("daily.label.activityRule"), " "}), PALE_YELLOW}});
    addText(column, {{numberedText("daily.label.activityRuleContent_", number), PALE_YELLOW}});
    addRewards(column, event.rewards);
    column.finish();
    shown = column;
    chosen = number;
    // Both show as the tab is built, and tell what lies hidden from the next touch on. An event chosen afterwards is
    // chosen by a touch, which they follow: its detail opens at its top with the upper arrow gone.
    addScrollHints(column, 5, SCROLL_ARROW, isBuilt ? HintsStart::AtOnce : HintsStart::AfterATouch);
}

const ListedScreen<DailyActivityLayer> listed{[] { ActivenessLayer::open(ActivenessLayer::Tab::Activity); }};

}  // namespace ink
