#include "game/screens/events/WonderfulActivityLayer.h"

#include <algorithm>

#include "game/entry/Navigation.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/TablePages.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

const Entrance toEvents{Destination::WonderfulEvents, WonderfulActivityLayer::show};

/// The room at the ends of an entry: for the status badge at the left, for the claimable glow at the right.
constexpr double BADGE_ROOM = 20;
constexpr double GLOW_ROOM = 18;
constexpr std::size_t ENTRIES_IN_VIEW = 10;
/// The entries that the view shows whole; one more brings the arrow under the list.
constexpr std::size_t ENTRIES_THAT_FIT = 9;

bool isTablePage(int eventId) {
    return eventId == SEVEN_DAY_ACTIVITY || (eventId >= 2 && eventId <= 8) || eventId == 10;
}

/// The event whose page the list opens first: the first listed by status, or else the table's first; 0 for none.
int defaultEvent() {
    if (g_eventsWindow.allCheckStatusPack && !g_eventsWindow.allCheckStatusPack->empty())
        return g_eventsWindow.allCheckStatusPack->front().activity_id;
    const auto events = tableEventsInOrder();
    return events.empty() ? 0 : events.front().first;
}

/// A deletion always ends with the window on screen, built afresh from the server's list: an open one is rebuilt,
/// and a closed one opens, so that the player sees the events that are left.
const auto rebuildOnDeletion = [] {
    paidEventsChanged.connect(Owner::forever(), [](const EventsEvent& event) {
        if (event.change == EventsChange::Deleted) WonderfulActivityLayer::show();
    });
    return true;
}();

}  // namespace

void WonderfulActivityLayer::show() {
    closeScreen<WonderfulActivityLayer>();
    openScreen<WonderfulActivityLayer>();
}

WonderfulActivityLayer::WonderfulActivityLayer() : Dialog(EVENT_WINDOW) {
    setTag(WONDERFULACTIVITY_LAYER_TAG);
    setTitlePicture("UI/644.png");
    list = addEventList(panel());
    // One hint only, an arrow under the list that shows while more events are listed than fit in it, however far the
    // player has scrolled.
    moreBelow = panel()
                    .add<DynamicSprite>("UI/ui_4_113_3.png")
                    .sized(SCROLL_ARROW)
                    .at(EVENT_LIST_AT.x + EVENT_LIST_VIEW.width / 2, EVENT_LIST_AT.y - 4)
                    .visible(false);
    rightBoxBg = panel().add().sized(EVENT_PAGE).at(EVENT_PAGE_AT);

    paidEventsChanged.connect(*this, [this](const EventsEvent& event) {
        switch (event.change) {
            case EventsChange::Statuses: return initLeftList();
            case EventsChange::Content:
                if (event.eventId == selActivityType) showStatusPage(event.eventId);
                return;
            case EventsChange::Claimed:
                if (event.succeeded) checkLeftBoxAction();
                return;
            default: return;
        }
    });
    // The indicator stays over the frame until the default page takes it over: a table event's page closes it, a
    // status event's page waits under its own, and an empty list or an event without a page leaves it to time out.
    waitUntil<Packet_s2c_All_Check_Status>([] { return isTablePage(defaultEvent()); }, {.timeout = EVENTS_PATIENCE});
    askEventsList();
}

void WonderfulActivityLayer::onExit() {
    closeEventsWindow();
    Dialog::onExit();
}

int WonderfulActivityLayer::selectedEvent() const {
    return selActivityType;
}

Button* WonderfulActivityLayer::entryOf(int eventId) const {
    for (const Entry& entry : entries) {
        if (entry.eventId == eventId) return entry.button.get();
    }
    return nullptr;
}

bool WonderfulActivityLayer::glows(int eventId) const {
    for (const Entry& entry : entries) {
        if (entry.eventId == eventId) return entry.glow && entry.glow->isVisible();
    }
    return false;
}

void WonderfulActivityLayer::initLeftList() {
    list->content().removeAllChildren();
    entries.clear();
    waiting.clear();
    if (g_eventsWindow.allCheckStatusPack) {
        for (const EventStatusEntry& status : *g_eventsWindow.allCheckStatusPack) {
            waiting.push_back({status.activity_id, numberedText("ACTIVITY_NAME_", status.activity_id), true});
        }
    }
    for (const auto& [id, event] : tableEventsInOrder()) waiting.push_back({id, event->name, false});
    const double height = std::max(EVENT_LIST_VIEW.height, static_cast<double>(waiting.size()) * EVENT_ENTRY_PITCH);
    list->setContentSize({EVENT_LIST_VIEW.width, height});
    list->scrollToStart();
    moreBelow->setVisible(waiting.size() > ENTRIES_THAT_FIT);

    // The entries in view come at once, the others a few a frame after.
    addWaitingEntries(ENTRIES_IN_VIEW);
    if (!waiting.empty()) adding = everyFrame([this](double) { addWaitingEntries(ENTRIES_IN_VIEW); });
    if (!entries.empty()) changeActivityTypeFun(entries.front().eventId);
}

void WonderfulActivityLayer::addWaitingEntries(std::size_t count) {
    const std::size_t taken = std::min(count, waiting.size());
    for (std::size_t index = 0; index < taken; ++index) {
        const WaitingEntry& entry = waiting[index];
        bool glowing = false;
        if (entry.listedByStatus) {
            const EventStatusEntry* status = statusEntryOf(entry.eventId);
            glowing = status && status->state == 1;
        } else {
            const auto found = g_kAllActivities.find(std::to_string(entry.eventId));
            glowing = found != g_kAllActivities.end() && found->second.hasClaimableStep();
        }
        addEntry(entry.eventId, entry.name, entry.listedByStatus, glowing);
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(taken));
    if (waiting.empty()) adding.cancel();
}

void WonderfulActivityLayer::addEntry(int eventId, const std::string& name, bool listedByStatus, bool glowing) {
    const double top = list->content().height() - static_cast<double>(entries.size()) * EVENT_ENTRY_PITCH;
    auto& button = list->content()
                       .add<PictureButton>(ButtonArt{"UI/ui_13_759_1.png", "UI/ui_13_759_2.png"}, EVENT_ENTRY,
                                           [this, eventId] { changeActivityTypeFun(eventId); })
                       .at(EVENT_LIST_VIEW.width / 2, top - EVENT_ENTRY_PITCH / 2);
    // The name keeps the middle, between the badge at the left end and the glow at the right end, so that neither
    // lies over its letters, even in a wording as long as the Vietnamese.
    button.add<Label>(name, 12, EVENT_CAPTION)
        .at((BADGE_ROOM + EVENT_ENTRY.width - GLOW_ROOM) / 2, EVENT_ENTRY.height / 2)
        .fitted(EVENT_ENTRY.width - BADGE_ROOM - GLOW_ROOM);
    if (listedByStatus) button.add<DynamicSprite>("UI/ui_4_127.png", Size{12, 12}).at(10, EVENT_ENTRY.height / 2);
    auto& glow = button.add<DynamicActionSprite>("Effect/1320219", 0.1)
                     .at(EVENT_ENTRY.width - GLOW_ROOM / 2, EVENT_ENTRY.height / 2)
                     .visible(glowing);
    entries.push_back({eventId, listedByStatus, button, glow});
}

void WonderfulActivityLayer::changeActivityTypeFun(int eventId) {
    selActivityType = eventId;
    for (const Entry& entry : entries) entry.button->setSelected(entry.eventId == eventId);
    rightBoxBg->removeAllChildren();

    if (isTablePage(eventId)) {
        addTablePage(*rightBoxBg, eventId);
    } else if (isStatusEvent(eventId)) {
        // The first chunk of the content answers; the page is drawn once the text is whole.
        waitForFirstChunk<Packet_s2c_Daily_Consume_Content, Packet_s2c_ExChangeActivity_Content,
                          Packet_s2c_Rebate_Content, Packet_s2c_AccreCharege_Content,
                          Packet_s2c_GodWeaponSuppress_Content>({.timeout = EVENTS_PATIENCE});
        askStatusEvent(eventId);
    }
}

void WonderfulActivityLayer::showStatusPage(int eventId) {
    const EventContent* content = contentOf(eventId);
    const EventPanelMaker* make = eventPanelMaker(eventId);
    if (!content || !make) return;
    rightBoxBg->removeAllChildren();
    rightBoxBg->addChild((*make)(*content));
}

void WonderfulActivityLayer::checkLeftBoxAction() {
    for (const Entry& entry : entries) {
        if (!entry.glow) continue;
        if (entry.listedByStatus) {
            const EventStatusEntry* status = statusEntryOf(entry.eventId);
            entry.glow->setVisible(status && status->state == 1);
            continue;
        }
        const auto found = g_kAllActivities.find(std::to_string(entry.eventId));
        entry.glow->setVisible(found != g_kAllActivities.end() && found->second.hasClaimableStep());
    }
}

const ListedScreen<WonderfulActivityLayer> listed;

}  // namespace ink
