#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Whether the server has configured events.
struct ActivityCheckInfo {
    int status_rt{}, update_rt{};
    int leftEndTime{};

    bool hasEvents() const { return status_rt == 1; }
};

inline auto& g_kActivity = roleStore<ActivityCheckInfo>();

struct ActivityItem {
    /// An item model.
    int id{};
    int count{};
    int quality{};
};

/// One step of an event: its condition, its status and its rewards.
struct ActivityContent {
    std::string desc;
    /// 0 not reached, 1 claimable, 2 claimed.
    int status{};
    int gold{}, money{}, xiuwei{}, prestige{}, exp{}, ant{};
    std::vector<ActivityItem> items;
};

/// An event of the server's table.
struct ActivityEntry {
    /// Event time texts, "2014-05-06 10:00:00".
    std::string _begin, _end;
    std::string name, desc;
    int _type{};
    /// By step number.
    std::map<int, ActivityContent> content;

    bool hasClaimableStep() const;
};

/// By the event's id as the server writes it: event 5 is found under "5".
using ActivityList = std::map<std::string, ActivityEntry>;

inline auto& g_kAllActivities = roleStore<ActivityList>();

/// The list in a JSON text, read leniently: a missing or mistyped field reads as empty or 0, a number may come as
/// decimal text, and a member or step that is not an object, or a step whose name is not a number, is left out.
/// Nothing for a text that is not a JSON object.
std::optional<ActivityList> parseActivityList(std::string_view text);

/// Reads the list's text while its chunks arrive: each event is read as soon as its text is whole, so that a chunk
/// costs no more than the events it completes. The list is built aside and given out only once the text has ended.
class ActivityListReading {
public:
    /// Takes the next piece of the text. A first piece starts anew; one that does not follow on from the text so far
    /// spoils it. True once the last piece has come, for `finish`.
    bool take(const PacketSegmentHeader& header, std::string_view piece);
    /// The list that the text held; nothing if it was not a JSON object. Ends the reading.
    std::optional<ActivityList> finish();

private:
    enum class Place { BeforeList, InList, AfterList };

    void scan(std::string_view piece);
    /// Reads the member whose text has just ended, `last` when the list ends with it.
    void readMember(bool last);

    bool reading = false, spoiled = false;
    /// Bytes of the text so far.
    std::size_t received = 0;
    Place place = Place::BeforeList;
    /// Nesting within the member, and whether the scan is inside a text or just after its backslash.
    int depth = 0;
    bool inText = false, escaped = false;
    /// The member read so far, after an opening brace of its own so that it reads as an object.
    std::string member;
    int membersRead = 0;
    ActivityList list;
};

/// The list that is arriving.
inline auto& g_activityListReading = roleStore<ActivityListReading>();

/// The table's events whose key is a whole number, by ascending id.
std::vector<std::pair<int, const ActivityEntry*>> tableEventsInOrder();

/// Which of the five events listed by status a reply concerns.
struct EventContent {
    int eventId{};
    /// Event time texts.
    std::string start_time, end_time;
    /// The whole object, for the page to read its own rows from.
    std::string json;
};

/// Nothing for a text that is not a JSON object.
std::optional<EventContent> parseEventContent(int eventId, std::string_view text);

/// What the player has done in the events listed by status, as the server reported it when their page opened.
/// Nothing until then; claims on the page change it in place.
struct StatusEventStates {
    std::optional<Packet_s2c_Daily_Consume_Query_Consume> dailyConsumePack;
    std::optional<Packet_s2c_ExchangeActivity_Query_Reharge> exchangeRehargePack;
    std::optional<Packet_s2c_Rebate_Query_SellNum> rebateSellNumPack;
    std::optional<Packet_s2c_AccreCharege_Query> accreCharegPeack;
    std::optional<Packet_s2c_GodWeaponSuppress_Query> godWeaponSuppressPeack;
};

/// A claim of one tier, row or gift, by event.
struct EventClaim {
    int eventId{};
    /// The step, tier id, row id, model id or weapon id.
    int key{};
    /// The window that claimed: an answer that comes after it has closed still tells the player.
    Asker asker;
    /// The page that claimed, where its refusal is its own: one that comes after the wait gave up tells the player
    /// once he has left that page for another of the window, and not while he stays on it.
    std::optional<Asker> page;
};

/// How long the window waits for the server's lists and contents.
inline constexpr double EVENTS_PATIENCE = 30;

/// What the events window shows, as its requests' replies left it. A reply is booked by the request that it answers;
/// the window empties it all when it closes.
struct EventsWindowState {
    std::optional<std::vector<EventStatusEntry>> allCheckStatusPack;
    StatusEventStates states;
    /// The content that arrived last, for the page that asked for it.
    std::optional<EventContent> newActivityData;
    /// The accumulated recharge's content as it came last. Its claims are judged by the thresholds and most claims of
    /// its rows, also when the answer comes once the player has chosen another page.
    std::optional<EventContent> accumulatedContent;

    /// The event list that the window asked for, which the status list follows. Each of these is asked for anew in
    /// the place of the last, with no queue: the window shows what it asked for last, an older ask's answer must not
    /// draw over it, and a page asked for again is answered with the same record.
    PendingRequest<int> listQuery;
    PendingRequest<int> statusQuery;
    /// By event id.
    PendingRequest<int> stateQuery, contentQuery;
};

inline auto& g_eventsWindow = roleStore<EventsWindowState>();
/// The window has closed: nothing of what it was told outlives it. A status, state or content reply that comes after
/// finds no request to answer, and the next opening starts from empty records. Claims keep their own pending request,
/// so that a late answer still shows its tip.
void closeEventsWindow();
/// Claims outlast the window, so that a late answer still shows its tip. A claim sent again after a time-out is
/// answered twice, and each answer goes by its own claim.
inline auto& g_eventClaim = roleStore<PendingRequestQueue<EventClaim>>();

/// The older list's claims that wait for their answers, each by the list that sent it.
inline auto& g_olderListClaim = roleStore<PendingRequestQueue<Asker>>();
/// The older list's claim is answered while that list still waits for it.
inline Signal<const Packet_s2c_ActivityGetReward&> olderListClaimAnswered;

enum class EventsChange {
    /// The table has been replaced.
    List,
    /// The status list has arrived: the window lists its events.
    Statuses,
    /// A status event's state record has arrived.
    State,
    /// The content of the selected status event has arrived: its page can be drawn.
    Content,
    /// A claim has been answered; `succeeded` tells how.
    Claimed,
    /// An event has been taken away; the window opens anew.
    Deleted,
};

struct EventsEvent {
    EventsChange change{};
    int eventId{};
    int key{};
    bool succeeded{};
};

inline Signal<EventsEvent> paidEventsChanged;

/// Asks for the event list, and then for the events' statuses.
void askEventsList();

/// Whether the events are listed by status and have a state and content query.
bool isStatusEvent(int eventId);
/// Asks for an event's state, then its content; whatever was asked for another page is forgotten.
void askStatusEvent(int eventId);
/// Sends the content request of an event whose state has arrived.
void askEventContent(int eventId);

/// Whether a status event has something to claim, by its state record; nothing until that has arrived.
std::optional<bool> statusEventClaimable(int eventId);
/// Brings the status list's entries in line with the state records, as claims change them.
void recheckStatusEvents();
/// Any step of the table, or any event of the status list, is claimable.
bool checkIsHaveGetReward();
/// The events button's highlight, from `checkIsHaveGetReward`.
void updateEventsButton();
/// After a claim was granted: the status list and the events button follow the state records, while the window that
/// holds them is open. An answer that comes after the window has closed leaves the button's dot alone: the status list
/// that the dot is judged by went with the window, and judged without it the dot would go out while other events still
/// have something to claim.
void judgeClaimablesAfterClaim();

/// The first entry of the status list for an event.
EventStatusEntry* statusEntryOf(int eventId);

}  // namespace ink
