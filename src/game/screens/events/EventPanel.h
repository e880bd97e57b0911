#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/protocol/Dispatch.h"
#include "game/state/PaidEventStore.h"
#include "game/state/StatusEventContent.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

/// The pages of the events window and the parts that they share.
namespace ink {

/// The box on the right of the events window, in which each page draws; its origin is the box's bottom left.
inline constexpr Size EVENT_PAGE{330, 262};
/// The height of a row of the pages' lists, and the colour of their captions.
inline constexpr double EVENT_ROW_PITCH = 64;
inline constexpr Color EVENT_CAPTION{255, 255, 143};

/// The frame of the events windows: the events listed down its left, an entry each, and the chosen one's box beside
/// them. A list 165 by 290 with entries 33 high would not fit beside a page of 330 in a frame that fits the screen
/// under its title; it is narrower and shorter, and its entries shrink with it.
inline constexpr Size EVENT_WINDOW{476, 300};
inline constexpr Size EVENT_LIST_VIEW{128, 261};
inline constexpr Point EVENT_LIST_AT{6, 10};
inline constexpr Point EVENT_PAGE_AT{140, 10};
inline constexpr Size EVENT_ENTRY{122, 27};
inline constexpr double EVENT_ENTRY_PITCH = 29;

class ScrollView;
/// The list of events down the window's left, in its frame, for the window to fill with entries.
ScrollView& addEventList(Node& panel);

/// A page of the events window. The window makes it when its event is chosen (for an event listed by status, once
/// its state record and content have arrived) and removes it at the next choice or when it closes. Whatever a page
/// runs, its countdown and its listeners, ends with it.
class EventPanel : public Node {
public:
    EventPanel();
};

/// How an event listed by status gets its page, in the page's own source file:
///     const EventPanelOf<RebatePanel> rebatePanel{DISCOUNT_CONSUMPTION};
/// The window makes it as `RebatePanel(content)`; the state record is in `g_eventsWindow.states`.
using EventPanelMaker = std::function<std::unique_ptr<EventPanel>(const EventContent&)>;
void registerEventPanel(int eventId, EventPanelMaker make);
/// Null for an event without a page.
const EventPanelMaker* eventPanelMaker(int eventId);

template <typename Panel>
struct EventPanelOf {
    explicit EventPanelOf(int eventId) {
        registerEventPanel(eventId, [](const EventContent& content) { return std::make_unique<Panel>(content); });
    }
};

/// Sends a claim of one tier, row or gift behind the busy indicator. The store books the answer and the window
/// redraws its glows; the page follows `paidEventsChanged` (`EventsChange::Claimed`) for its own rows. Nothing is
/// sent while an earlier claim waits. A page whose refusals are its own names itself as `page`.
template <typename Reply, typename Request>
void sendEventClaim(int eventId, int key, const Request& request, std::optional<Asker> page = std::nullopt) {
    if (!g_eventClaim.begin({.eventId = eventId, .key = key, .asker = Asker(screenOnTop()), .page = std::move(page)},
                            EVENTS_PATIENCE))
        return;
    sendAndWait<Reply>(request, {.timeout = EVENTS_PATIENCE});
}

/// The strip across the page's top, with the event's title picture.
void addEventHeader(Node& page, const std::string& titlePicture);

/// Under the header: the time left to `end`, counted down each second, and the period from `begin` to `end`. An end
/// that is not an event time shows no time left.
class EventPeriod : public Node {
public:
    EventPeriod(const std::string& begin, const std::string& end);

    const Label& timeLeft() const { return *left; }

private:
    Handle<Label> left;
};

/// What a reward's icon shows: an item by its model, or a currency by its picture and name.
struct RewardIconInfo {
    /// 0 for a currency.
    int modelId{};
    std::string picture;
    std::string name;
    int count{};
    int quality{};
    /// Whether the icon writes its count.
    bool countShown = true;
};

/// Nothing for an item that the table lacks, or a kind that the events do not give.
std::optional<RewardIconInfo> rewardIconOf(const EventReward& reward);
/// The icons of the rewards in order, without those that have none.
std::vector<RewardIconInfo> rewardIconsOf(const std::vector<EventReward>& rewards);

/// A currency's name and count, in the box that the pages keep at one place until a touch elsewhere.
void showCurrencyTip(const std::string& text);

/// A reward's icon with its count: a tap on a currency tips its name and amount, one on an item describes it.
class EventRewardIcon : public Button {
public:
    static constexpr Size SIZE{40, 40};

    explicit EventRewardIcon(const RewardIconInfo& reward);
};

/// A claim button, with its glow, over the mark of a reward received. It is anchored at its centre.
class ClaimButton : public Node {
public:
    enum class Look {
        Waiting,    ///< disabled, without glow
        Claimable,  ///< enabled and glowing
        Claimed,    ///< hidden: the received mark shows
    };
    static constexpr Size SIZE{56, 24};

    ClaimButton(std::function<void()> onTap, bool glows = true);

    void setLook(Look look);
    Look look() const { return current; }
    Button& button() const { return *claim; }

private:
    Handle<Button> claim;
    Handle<Node> glow;
    Handle<Node> mark;
    bool glows;
    Look current = Look::Claimable;
};

/// The look of a tier by its state: 0 waiting, 2 claimed, anything else claimable.
ClaimButton::Look claimLookOf(int state);
/// The look of the tier `id` by the first state that names it; a tier that none names may be claimed.
ClaimButton::Look claimLookIn(const std::vector<GiftState>& states, int id);

/// Claim buttons by tier, which show their received mark once the store has booked a claim of their event.
class ClaimButtons {
public:
    ClaimButtons(const Owner& owner, int eventId);

    void add(int key, ClaimButton& button) { buttons[key] = button; }
    ClaimButton* find(int key) const;

private:
    std::map<int, Handle<ClaimButton>> buttons;
};

/// How a row lays its reward icons out: where the first stands, how far apart they stand at their scale, and the room
/// that they keep clear of the claim button at the row's right end.
struct RewardIconRow {
    double firstX;
    double y;
    double pitch;
    double scale = 1;
    double clearOfClaim = 90;
};

/// Every reward of the row shows: a row with more than room for them shows them closer and smaller.
void addRewardIcons(Node& row, const std::vector<RewardIconInfo>& icons, const RewardIconRow& layout);

/// At the page's top right: a caption, and under it an amount in digit pictures on its plate.
void addTotalPlate(Node& page, const std::string& captionKey, int amount);
/// A gold amount in digit pictures from `at`, followed by the ingot; the x after the ingot.
double addGoldAmount(Node& row, Point at, int gold);
/// The rewards' icons along a row at a small scale, all of them left of its claim button.
void addRewardRow(Node& row, const std::vector<EventReward>& rewards, double y);

/// A frame of rows in a scrolling list, with the hint that it scrolls: `rows` from the top, each `pitch` high.
class EventRowList : public Node {
public:
    using Fill = std::function<void(Node& row, int index)>;
    /// The arrows over and under the list while rows lie hidden that way, or the arrow at its foot at all times.
    enum class Hints { WhileHidden, FootAlways };

    EventRowList(Size size, int rows, double pitch, Hints hints = Hints::WhileHidden);
    /// The row's box, from 0 at the top.
    Node& row(int index) const;
    /// Fills the rows in view at once and the others a few a frame after, so that a long list opens in one frame.
    void fillRows(Fill fill);

private:
    void fillNext(int count);

    Handle<Node> content;
    double pitch;
    int rowCount;
    int filled = 0;
    Fill fill;
    Timer filling;
};

}  // namespace ink
