/*
 * Shows the older window of the table events: a list of events, the chosen one's details and its
 * steps with their claim buttons. Opening it requests the events, and the list is built when
 * paidEventsChanged reports a new one. updateActivitiesList() settles which event is selected,
 * choose() rebuilds the details, and showSteps() rebuilds the steps. A successful claim is written
 * into g_kAllActivities, and the steps are drawn again from there. Events are looked up by id each
 * time, since the table can change while the window is open.
 */
#include "game/screens/events/ActivityLayer.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/TablePages.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Style.h"
#include "platform/base/Lookup.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double PATIENCE = 10;
constexpr const char* RECHARGE_EVENT = "5";
constexpr Size STEP_LIST{324, 168};
// Two steps take 128 of the view's 168, while three need 192, hence the threshold for scrolling
// below.
constexpr double STEP_PITCH = 64;
/// The steps scroll once there are this many; fewer fit the view.
constexpr int STEPS_THAT_SCROLL = 3;
constexpr std::size_t ICONS_SHOWN = 4;
constexpr Color STEP_YELLOW{255, 255, 0};

// Null for an id that is not in the table; an event may vanish between two calls, so callers check
// each time.
ActivityEntry* tableEvent(const std::string& id) {
    return findIn(g_kAllActivities, id);
}

bool anyTableEventClaimable() {
    return std::ranges::any_of(g_kAllActivities, [](const auto& event) { return event.second.hasClaimableStep(); });
}

}  // namespace

// A missing recharge event gets a tip and no window. Otherwise a window already open is closed
// first, so that the new one starts on the requested event.
void ActivityLayer::show(const std::string& id) {
    if (id == RECHARGE_EVENT && !tableEvent(id)) return showTip("activity.tip.notOpenCharge");
    closeScreen<ActivityLayer>();
    openScreen<ActivityLayer>(id);
}

ActivityLayer::ActivityLayer(std::string id) : Dialog(EVENT_WINDOW), wanted(std::move(id)) {
    setTag(ACTIVITY_LAYER_TAG);
    setTitlePicture("UI/644.png");
    list = addEventList(panel());
    details = panel().add().sized(EVENT_PAGE).at(EVENT_PAGE_AT);
    // Both signals are connected before the request goes out, so its answer finds the window
    // listening.
    paidEventsChanged.connect(*this, [this](const EventsEvent& event) {
        if (event.change == EventsChange::List) updateActivitiesList();
    });
    olderListClaimAnswered.connect(*this,
                                   [this](const Packet_s2c_ActivityGetReward& reply) { getRewardResult(reply); });
    sendAndWait<Packet_s2c_ActivityInfos>(Packet_c2s_ActivityInfos{}, {.timeout = PATIENCE});
}

// Null both for an unknown event and for one that has no glow.
const Node* ActivityLayer::glowOf(const std::string& id) const {
    for (const Entry& entry : entries) {
        if (entry.id == id) return entry.glow.get();
    }
    return nullptr;
}

// The step is matched by its key in the event's content, not by its position in the list.
ClaimButton* ActivityLayer::claimOf(int step) const {
    for (const auto& [key, button] : claims) {
        if (key == step) return button.get();
    }
    return nullptr;
}

void ActivityLayer::updateActivitiesList() {
    list->content().removeAllChildren();
    // The entries hold handles to the buttons just removed, so they are dropped together.
    entries.clear();
    const auto events = tableEventsInOrder();
    // The content is never lower than the view, so a short list still begins at the top edge.
    const double height = std::max(EVENT_LIST_VIEW.height, static_cast<double>(events.size()) * EVENT_ENTRY_PITCH);
    list->setContentSize({EVENT_LIST_VIEW.width, height});
    double y = height - EVENT_ENTRY_PITCH / 2;
    for (const auto& [number, event] : events) {
        const std::string id = std::to_string(number);
        auto& button = list->content().add<PictureButton>(ButtonArt{"UI/ui_13_759_1.png", "UI/ui_13_759_2.png"},
                                                          EVENT_ENTRY, [this, id] {
                                                              // Choosing by hand drops the event asked for at
                                                              // opening; otherwise the next refresh of the list
                                                              // would jump back to it.
                                                              wanted.clear();
                                                              choose(id);
                                                          });
        button.at(EVENT_LIST_VIEW.width / 2, y);
        button.add<Label>(event->name, 11, EVENT_CAPTION).at(EVENT_ENTRY.center()).fitted(EVENT_ENTRY.width - 8);
        Entry entry{.id = id, .button = button, .glow = {}};
        if (event->hasClaimableStep()) {
            entry.glow = button.add<DynamicActionSprite>("Effect/1320080", 0.1).at(EVENT_ENTRY.center());
        }
        entries.push_back(std::move(entry));
        y -= EVENT_ENTRY_PITCH;
    }
    list->scrollToStart();
    // The event asked for, until the player chooses another; else the first.
    if (tableEvent(wanted)) {
        selected = wanted;
    } else if (!tableEvent(selected)) {
        selected = events.empty() ? std::string{} : std::to_string(events.front().first);
    }
    choose(selected);
}

void ActivityLayer::choose(const std::string& id) {
    selected = id;
    for (const Entry& entry : entries) entry.button->setSelected(entry.id == id);
    details->removeAllChildren();
    claims.clear();
    // Cleared before the event is looked up, so that showSteps() finds no list when the event is
    // gone.
    stepList = {};
    const ActivityEntry* event = tableEvent(id);
    if (!event) return;
    details->add<Label>(event->name, 13, EVENT_CAPTION).at(EVENT_PAGE.width / 2, EVENT_PAGE.height - 14).fitted(300);
    details
        ->add<Label>(captionBeforeValue(commonText("activity.label.content")) + event->_begin + " --- " + event->_end,
                     9, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(8, EVENT_PAGE.height - 36)
        .fitted(314);
    details->add<Label>(event->desc, 9, TEXT_DESCRIPTION)
        .anchored(Anchor::TopLeft)
        .at(8, EVENT_PAGE.height - 46)
        .boxed({314, 40}, Align::Left, VerticalAlign::Top);
    stepList = details->add<ScrollView>(STEP_LIST).at(3, 2);
    showSteps(false);
}

void ActivityLayer::showSteps(bool keepScroll) {
    const ActivityEntry* event = tableEvent(selected);
    if (!event || !stepList) return;
    // The offset must be read before the rows are removed and the content is resized.
    const Point offset = stepList->offset();
    stepList->content().removeAllChildren();
    claims.clear();
    const int count = static_cast<int>(event->content.size());
    // With three steps the content is 192 high and the rows stand at 128, 64 and 0; with two it
    // keeps the view's 168 and they stand at 104 and 40.
    const double height = std::max(STEP_LIST.height, count * STEP_PITCH);
    stepList->setContentSize({STEP_LIST.width, height});
    stepList->setDraggable(count >= STEPS_THAT_SCROLL);
    double top = height;
    for (const auto& [key, step] : event->content) {
        auto& row = stepList->content().add().sized(STEP_LIST.width, STEP_PITCH).at(0, top - STEP_PITCH);
        top -= STEP_PITCH;
        row.add<DynamicScale9Sprite>("UI/ui_13_773.png", Size{row.width() - 4, STEP_PITCH - 4})
            .at(row.width() / 2, STEP_PITCH / 2);
        row.add<Label>(step.desc, 10, STEP_YELLOW).anchored(Anchor::Left).at(10, STEP_PITCH - 12).fitted(230);
        std::vector<RewardIconInfo> icons = tableStepRewards(step);
        if (icons.size() > ICONS_SHOWN) icons.resize(ICONS_SHOWN);
        // The counts stand on the items alone; a currency's amount is told by a tap.
        for (RewardIconInfo& icon : icons) icon.countShown = icon.modelId != 0;
        addRewardIcons(row, icons, {.firstX = 28, .y = 24, .pitch = 43});
        auto& button = row.add<ClaimButton>([this, key] { claim(key); }, false)
                           .anchored(Anchor::Center)
                           .at(row.width() - 40, STEP_PITCH / 2 - 4);
        button.setLook(claimLookOf(step.status));
        claims.emplace_back(key, button);
    }
    stepList->scrollToStart();
    // The old position is restored only for a list long enough to scroll; a shorter one stays at
    // its start.
    if (keepScroll && count >= STEPS_THAT_SCROLL) stepList->setOffset(offset);
    // An event left with nothing to claim loses its glow.
    if (!event->hasClaimableStep()) {
        for (Entry& entry : entries) {
            if (entry.id == selected && entry.glow) {
                entry.glow->removeFromParent();
                entry.glow = {};
            }
        }
    }
}

void ActivityLayer::claim(int step) {
    const ActivityEntry* event = tableEvent(selected);
    if (!event) return;
    // A refused tap returns before the two fields below are set, so it cannot overwrite what a
    // pending claim has noted.
    if (!g_olderListClaim.begin(Asker(*this), PATIENCE)) return;
    // Remembered because the player may choose another event before the reply comes, and
    // getRewardResult() credits the claim to these rather than to the selection.
    claimedEvent = selected;
    claimedStep = step;
    // This list claims under the event's type, where the events window names the event itself.
    sendAndWait<Packet_s2c_ActivityGetReward>(
        Packet_c2s_ActivityGetReward{.activity_type = static_cast<std::int16_t>(event->_type), .reward_index = step},
        {.timeout = PATIENCE});
}

void ActivityLayer::getRewardResult(const Packet_s2c_ActivityGetReward& result) {
    // A failure changes nothing but the tip, so the step keeps its status and can be tried again.
    if (result.result != ActivityClaimResult::RET_ACTIVITY_OK) return showTip("common.label.getRewardFailed");
    showTip("common.label.getSuccessed");
    if (ActivityEntry* event = tableEvent(claimedEvent)) {
        // The step is marked in the table itself, without asking the server for the list again. An
        // event or step that has gone in the meantime is passed over.
        const auto step = event->content.find(claimedStep);
        if (step != event->content.end()) step->second.status = 2;
    }
    claimedStep = -1;
    showSteps(true);
    // Comes after the status is changed, so the claimed step no longer counts. All events are
    // asked, as another one may still have something to claim.
    updateBtnAction(BTN_ACTIVITY, anyTableEventClaimable());
}

// Only the table changes here; an open window drops the entry when its list is next rebuilt.
void ActivityLayer::deleteActivity(const Packet_s2c_ActivityDelete& record) {
    g_kAllActivities.erase(std::to_string(record.activity_type));
}

const UnlistedScreen<ActivityLayer> unlisted{"no screen of the game opens the older list of the table events",
                                             [] { ActivityLayer::show(); }};

}  // namespace ink
