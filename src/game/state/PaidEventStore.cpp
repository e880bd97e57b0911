/*
 * Reads the event table from JSON text that may arrive in chunks, and keeps the events window's
 * requests and claimable marks. Each chunk is scanned for the commas between members; each
 * finished member is parsed by a SAX handler, which adds its event to the list. The list is handed
 * out at the end, and only if the whole text held together. The later functions remember a request
 * before its packet goes out, and turn the state records into entry states and the button's
 * highlight.
 */
#include "game/state/PaidEventStore.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/state/LenientJson.h"
#include "game/state/RedDots.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

using nlohmann::json;

constexpr std::string_view JSON_SPACE = " \t\n\r";

/// Reads the event list as the parser walks it, without building the whole document first: the list is large.
/// What does not have its expected form is passed over, with all that it holds.
class EventListReader : public nlohmann::json_sax<json> {
public:
    /// Adds the events that it reads to `into`.
    explicit EventListReader(ActivityList& into) : list(into) {}

    /// Whether the text was a JSON object from start to end.
    bool succeeded() const { return isObject && !failed; }

    bool null() override { return plain(); }
    bool boolean(bool) override { return plain(); }
    // The parser reports negative whole numbers here and the others through number_unsigned.
    // Outside the range of int the value becomes nothing, which `number` stores as 0: 3000000000
    // reads as 0.
    bool number_integer(number_integer_t value) override {
        const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return number(fits ? std::optional<int>(static_cast<int>(value)) : std::nullopt);
    }
    bool number_unsigned(number_unsigned_t value) override {
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max());
        return number(fits ? std::optional<int>(static_cast<int>(value)) : std::nullopt);
    }
    bool number_float(number_float_t value, const string_t&) override { return number(lenient::numberOf(json(value))); }
    bool binary(binary_t&) override { return plain(); }

    bool string(string_t& value) override {
        // A text in a passed-over container must not be stored, because `field` still holds the
        // name from before that container.
        if (skipping > 0 || levels.empty()) return plain();
        if (levels.back() == Level::Event) {
            if (field == Field::Begin) entry._begin = value;
            if (field == Field::End) entry._end = value;
            if (field == Field::Name) entry.name = value;
            if (field == Field::Desc) entry.desc = value;
        } else if (levels.back() == Level::Step && field == Field::Desc) {
            step.desc = value;
        }
        // A text is offered as a number too, so "status":"1" is stored as 1. Under desc this
        // changes nothing, as `number` has no case for it.
        return number(lenient::decimal(value));
    }

    bool start_object(std::size_t) override {
        // While something is passed over, each nested opening raises the count and each end lowers
        // it, so reading resumes exactly where the outermost one ends.
        if (skipping > 0) return ++skipping, true;
        if (levels.empty()) {
            if (started) return ++skipping, true;
            started = isObject = true;
            levels.push_back(Level::Root);
            return true;
        }
        switch (levels.back()) {
            case Level::Root:
                entry = ActivityEntry{};
                // Kept aside, since the keys inside the event overwrite `member` before end_object
                // needs the name.
                eventName = member;
                levels.push_back(Level::Event);
                return true;
            case Level::Event:
                // Breaking out of the switch leads to the count below, so an object under any
                // other name is passed over whole.
                if (field != Field::Content) break;
                levels.push_back(Level::Content);
                return true;
            case Level::Content:
                stepIndex = lenient::decimal(member);
                if (!stepIndex) {
                    logWarning("event list: left out step \"{}\"", member);
                    break;
                }
                step = ActivityContent{};
                levels.push_back(Level::Step);
                return true;
            case Level::Items:
                item = ActivityItem{};
                levels.push_back(Level::Item);
                return true;
            default: break;
        }
        ++skipping;
        return true;
    }

    bool end_object() override {
        if (skipping > 0) return --skipping, true;
        if (levels.empty()) return true;
        const Level closed = levels.back();
        levels.pop_back();
        // A repeated event name replaces the earlier event. The moved-from entry is reset when the
        // next event opens.
        if (closed == Level::Event) list[eventName] = std::move(entry);
        // `stepIndex` holds a value here, because the Step level is entered only once the step's
        // name has read as a number.
        if (closed == Level::Step) entry.content[*stepIndex] = std::move(step);
        if (closed == Level::Item) step.items.push_back(item);
        return true;
    }

    bool start_array(std::size_t) override {
        // Only the items array directly in a step is entered. Its elements that are not objects
        // drop out, and an array nested in it is passed over.
        if (skipping == 0 && !levels.empty() && levels.back() == Level::Step && field == Field::Items) {
            levels.push_back(Level::Items);
            return true;
        }
        if (levels.empty() && skipping == 0) started = true;
        ++skipping;
        return true;
    }

    bool end_array() override {
        if (skipping > 0) return --skipping, true;
        if (!levels.empty()) levels.pop_back();
        return true;
    }

    bool key(string_t& name) override {
        if (skipping > 0) return true;
        member = name;
        field = fieldOf(name);
        return true;
    }

    // Returning false stops the parser. Events already added stay in the list until `finish`
    // discards it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failed = true;
        return false;
    }

private:
    enum class Level { Root, Event, Content, Step, Items, Item };
    enum class Field {
        Other,
        Begin,
        End,
        Name,
        Desc,
        Type,
        Content,
        Status,
        Gold,
        Money,
        Xiuwei,
        Prestige,
        Exp,
        Ant,
        Items,
        Id,
        Count,
        Quality
    };

    static Field fieldOf(std::string_view name) {
        static constexpr std::array<std::pair<std::string_view, Field>, 17> FIELDS{{
            {"begin", Field::Begin},
            {"end", Field::End},
            {"name", Field::Name},
            {"desc", Field::Desc},
            {"type", Field::Type},
            {"content", Field::Content},
            {"status", Field::Status},
            {"gold", Field::Gold},
            {"money", Field::Money},
            {"xiuwei", Field::Xiuwei},
            {"prestige", Field::Prestige},
            {"exp", Field::Exp},
            {"ant", Field::Ant},
            {"items", Field::Items},
            {"id", Field::Id},
            {"count", Field::Count},
            {"quality", Field::Quality},
        }};
        for (const auto& [text, known] : FIELDS) {
            if (text == name) return known;
        }
        return Field::Other;
    }

    /// A value that no member of the list takes; at the top, it means the text holds no object.
    bool plain() {
        if (levels.empty() && skipping == 0) started = true;
        return true;
    }

    /// A number, or decimal text, for the member named last; one that does not fit reads as 0.
    bool number(std::optional<int> value) {
        if (skipping > 0 || levels.empty()) return plain();
        const auto whole = [&value] { return value.value_or(0); };
        // The level is checked along with the field, so a gold on an event or a type on a step is
        // dropped.
        switch (levels.back()) {
            case Level::Event:
                if (field == Field::Type) entry._type = whole();
                break;
            case Level::Step:
                if (field == Field::Status) step.status = whole();
                if (field == Field::Gold) step.gold = whole();
                if (field == Field::Money) step.money = whole();
                if (field == Field::Xiuwei) step.xiuwei = whole();
                if (field == Field::Prestige) step.prestige = whole();
                if (field == Field::Exp) step.exp = whole();
                if (field == Field::Ant) step.ant = whole();
                break;
            case Level::Item:
                if (field == Field::Id) item.id = whole();
                if (field == Field::Count) item.count = whole();
                if (field == Field::Quality) item.quality = whole();
                break;
            default: break;
        }
        return true;
    }

    ActivityList& list;
    std::vector<Level> levels;
    /// The depth of the containers being passed over.
    int skipping = 0;
    bool started = false, isObject = false, failed = false;
    /// The name of the member whose value comes next.
    std::string member, eventName;
    Field field = Field::Other;
    ActivityEntry entry;
    std::optional<int> stepIndex;
    ActivityContent step;
    ActivityItem item;
};

void sendStateQuery(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY: return send(Packet_c2s_Daily_Consume_Query_Consume{});
        case CHANGE_ACTIVITY: return send(Packet_c2s_ExchangeActivity_Query_Reharge{});
        case DISCOUNT_CONSUMPTION: return send(Packet_c2s_Rebate_Query_SellNum{});
        case GRAND_TOTAL_ACTIVITY: return send(Packet_c2s_AccreCharege_Query{});
        case GODWEAPONSUPPRESS_ID: return send(Packet_c2s_GodWeaponSuppress_Query{});
        default: return;
    }
}

void sendContentQuery(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY: return send(Packet_c2s_Daily_Consume_Query_Infos{});
        case CHANGE_ACTIVITY: return send(Packet_c2s_ExChangeActivity_Query_Infos{});
        case DISCOUNT_CONSUMPTION: return send(Packet_c2s_Rebate_Query_Infos{});
        case GRAND_TOTAL_ACTIVITY: return send(Packet_c2s_AccreCharege_Query_Infos{});
        case GODWEAPONSUPPRESS_ID: return send(Packet_c2s_GodWeaponSuppress_Query_Infos{});
        default: return;
    }
}

template <typename Record>
std::optional<bool> anyClaimable(const std::optional<Record>& record, auto isClaimable) {
    // A missing record and an empty one both give nothing rather than false, so
    // recheckStatusEvents leaves that entry's state as it was.
    if (!record || record->infos.empty()) return std::nullopt;
    return std::ranges::any_of(record->infos, isClaimable);
}

}  // namespace

bool ActivityEntry::hasClaimableStep() const {
    return std::ranges::any_of(content, [](const auto& step) { return step.second.status == 1; });
}

// Runs the text through the chunked reading as a single piece. This needs a default header to
// count as first, at offset 0; otherwise `take` would ignore the text or spoil the list.
std::optional<ActivityList> parseActivityList(std::string_view text) {
    ActivityListReading reading;
    reading.take(PacketSegmentHeader{}, text);
    return reading.finish();
}

bool ActivityListReading::take(const PacketSegmentHeader& header, std::string_view piece) {
    if (header.isFirst()) {
        *this = ActivityListReading{};
        reading = true;
    }
    // Without a first piece nothing is taken in, also after `finish` has reset the reading.
    if (!reading) return false;
    // The offset must equal the bytes taken so far: after one piece of 1000 bytes the next must
    // say 1000, so a lost or repeated piece spoils the list.
    if (std::cmp_not_equal(header.offset, received)) {
        logWarning("event list: a chunk at byte {} follows {} bytes; the list is spoilt", header.offset, received);
        spoiled = true;
    }
    received += piece.size();
    // A spoilt list must not be scanned further: readMember assigns `spoiled` outright and could
    // wipe the mark.
    if (!spoiled) scan(piece);
    return header.isLast();
}

void ActivityListReading::readMember(bool last) {
    // Position 0 holds the added brace, so the search starts after it. In {"5":{},} the part after
    // the comma is empty although one member was read, and the list is spoilt.
    const bool empty = member.find_first_not_of(JSON_SPACE, 1) == std::string::npos;
    if (empty) {
        // Only a list without members, "{}", has nothing between its braces.
        spoiled = !last || membersRead > 0;
    } else {
        // The scan leaves off the delimiter. With this brace the member "5":{} becomes {"5":{}},
        // an object that the parser accepts.
        member += '}';
        EventListReader reader(list);
        json::sax_parse(member, &reader);
        spoiled = !reader.succeeded();
        ++membersRead;
    }
    member = "{";
}

std::optional<ActivityList> ActivityListReading::finish() {
    // Judged before the reset clears the flags. A text cut short never reaches AfterList, so its
    // events are dropped even though they were read.
    const bool whole = reading && !spoiled && place == Place::AfterList;
    ActivityList read = std::move(list);
    *this = ActivityListReading{};
    if (!whole) return std::nullopt;
    return read;
}

// The scan only finds where each member of the list ends; the reader reads the member, and finds every fault of
// form within it. A text whose members each read as objects, joined by commas within braces, is itself an object.
void ActivityListReading::scan(std::string_view piece) {
    std::size_t index = 0;
    if (place == Place::BeforeList) {
        index = piece.find_first_not_of(JSON_SPACE);
        // After a piece of nothing but white space, the next piece goes on looking for the brace.
        if (index == std::string_view::npos) return;
        if (piece[index] != '{') {
            spoiled = true;
            return;
        }
        place = Place::InList;
        member = "{";
        ++index;
    }
    // `from` marks the start of the text not yet copied to `member`. The piece {"5":{},"6": copies
    // "5":{} at the comma and has it read, then keeps "6": for the next piece to complete.
    std::size_t from = index;
    for (; index < piece.size() && place == Place::InList; ++index) {
        const char c = piece[index];
        // Commas and brackets inside a text do not count, and an escaped quote does not end it.
        // Both flags outlast the call, because a piece may stop right after a backslash.
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        // Depth ignores the kind of bracket: [} balances here and fails once the parser reads the
        // member. Testing depth before the list's own end keeps a nested } from ending the list.
        const bool closes = c == '}' || c == ']';
        if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (closes && depth > 0) {
            --depth;
        } else if ((c == ',' && depth == 0) || c == '}') {
            member.append(piece.substr(from, index - from));
            from = index + 1;
            readMember(c == '}');
            // This ends the loop, whose last step still moves `index` past the brace, so the check
            // below sees only what follows the list.
            if (c == '}') place = Place::AfterList;
        } else if (closes) {
            spoiled = true;  // a bracket that closes nothing
        }
        if (spoiled) return;
    }
    if (place == Place::InList) {
        member.append(piece.substr(from));
    } else if (place == Place::AfterList && piece.find_first_not_of(JSON_SPACE, index) != std::string_view::npos) {
        spoiled = true;
    }
}

// The pointers lead into g_kAllActivities and must not be kept once the table is replaced.
std::vector<std::pair<int, const ActivityEntry*>> tableEventsInOrder() {
    std::vector<std::pair<int, const ActivityEntry*>> events;
    for (const auto& [key, entry] : g_kAllActivities) {
        if (const std::optional<int> id = lenient::decimal(key)) events.emplace_back(*id, &entry);
    }
    // The map orders its keys as text, with "10" before "5"; sorting by number puts 5 first.
    std::ranges::sort(events, {}, &std::pair<int, const ActivityEntry*>::first);
    return events;
}

std::optional<EventContent> parseEventContent(int eventId, std::string_view text) {
    const std::optional<json> root = lenient::parseObject(text);
    if (!root) return std::nullopt;
    return EventContent{.eventId = eventId,
                        .start_time = lenient::text(*root, "start_time"),
                        .end_time = lenient::text(*root, "end_time"),
                        .json = std::string(text)};
}

void closeEventsWindow() {
    g_eventsWindow = EventsWindowState{};
}

void askEventsList() {
    // `begin` refuses only while a request waits. With the old one dropped first, each call sends
    // its packet.
    g_eventsWindow.listQuery.take();
    if (g_eventsWindow.listQuery.begin(0, EVENTS_PATIENCE)) send(Packet_c2s_ActivityInfos{});
}

// These ids must match the cases of sendStateQuery and sendContentQuery: an id accepted here but
// lacking there would start a wait with no packet sent.
bool isStatusEvent(int eventId) {
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY:
        case CHANGE_ACTIVITY:
        case DISCOUNT_CONSUMPTION:
        case GRAND_TOTAL_ACTIVITY:
        case GODWEAPONSUPPRESS_ID: return true;
        default: return false;
    }
}

void askStatusEvent(int eventId) {
    if (!isStatusEvent(eventId)) return;
    g_eventsWindow.stateQuery.take();
    // The content query of the page before goes too, so that its late reply finds no request.
    // accumulatedContent is left as it is.
    g_eventsWindow.contentQuery.take();
    g_eventsWindow.newActivityData.reset();
    if (!g_eventsWindow.stateQuery.begin(eventId, EVENTS_PATIENCE)) return;
    sendStateQuery(eventId);
}

void askEventContent(int eventId) {
    g_eventsWindow.contentQuery.take();
    if (!g_eventsWindow.contentQuery.begin(eventId, EVENTS_PATIENCE)) return;
    sendContentQuery(eventId);
}

// DISCOUNT_CONSUMPTION falls to the default, so it gives nothing here even once its record has
// arrived.
std::optional<bool> statusEventClaimable(int eventId) {
    const StatusEventStates& states = g_eventsWindow.states;
    switch (eventId) {
        case DAY_CONSUMPTION_ACTIVITY:
            return anyClaimable(states.dailyConsumePack, [](const GiftState& gift) { return gift.gift_state == 1; });
        case CHANGE_ACTIVITY:
            return anyClaimable(states.exchangeRehargePack, [](const GiftState& gift) { return gift.gift_state == 1; });
        case GRAND_TOTAL_ACTIVITY:
            return anyClaimable(states.accreCharegPeack,
                                [](const AccumulatedGiftState& gift) { return gift.state == 1; });
        case GODWEAPONSUPPRESS_ID:
            return anyClaimable(states.godWeaponSuppressPeack, [](const WeaponSuppressState& weapon) {
                return std::ranges::any_of(weapon.gifts, [](const GiftState& gift) { return gift.gift_state == 1; });
            });
        default: return std::nullopt;
    }
}

// The pointer leads into the status list and is void once that list is replaced or the window
// closes.
EventStatusEntry* statusEntryOf(int eventId) {
    if (!g_eventsWindow.allCheckStatusPack) return nullptr;
    for (EventStatusEntry& entry : *g_eventsWindow.allCheckStatusPack) {
        if (entry.activity_id == eventId) return &entry;
    }
    return nullptr;
}

void recheckStatusEvents() {
    for (const int eventId : {DAY_CONSUMPTION_ACTIVITY, GRAND_TOTAL_ACTIVITY, CHANGE_ACTIVITY, GODWEAPONSUPPRESS_ID}) {
        const std::optional<bool> claimable = statusEventClaimable(eventId);
        EventStatusEntry* entry = statusEntryOf(eventId);
        // Written only when both are known. If the player claims the last gift at 1, `claimable`
        // is false and the entry goes to 0; without a record the entry keeps its state.
        if (claimable && entry) entry->state = *claimable ? 1 : 0;
    }
}

bool checkIsHaveGetReward() {
    // The table comes first because it counts even while there is no status list.
    const bool inTable =
        std::ranges::any_of(g_kAllActivities, [](const auto& event) { return event.second.hasClaimableStep(); });
    if (inTable) return true;
    if (!g_eventsWindow.allCheckStatusPack) return false;
    return std::ranges::any_of(*g_eventsWindow.allCheckStatusPack,
                               [](const EventStatusEntry& entry) { return entry.state == 1; });
}

void updateEventsButton() {
    updateBtnAction(BTN_ACTIVITY, checkIsHaveGetReward());
}

void judgeClaimablesAfterClaim() {
    if (!g_eventsWindow.allCheckStatusPack) return;
    // The recheck must come first: checkIsHaveGetReward reads the entry states that it writes.
    recheckStatusEvents();
    updateEventsButton();
}

}  // namespace ink
