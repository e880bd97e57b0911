/*
 * Keeps the makers of the event pages by event id and builds the parts the pages share. Pages
 * register a maker each, and the maker for an event is looked up when its page is wanted. Reward
 * records become icon infos through `rewardIconOf`, then a row of icons that shrinks to stay clear
 * of the claim button. A claim button gets its first look from its page and turns to claimed when
 * `ClaimButtons` hears the store's news. `EventRowList` lays out empty rows first and fills them
 * over several frames, so the caller's fill function must own what it reads.
 */
#include "game/screens/events/EventPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/eventTimes.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Lookup.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Color COUNT_GREEN{0, 255, 0};
constexpr Point CURRENCY_TIP_AT{210, 122};
constexpr double HEADER_HEIGHT = 30;
constexpr double LINE_FONT = 9;
/// The room that a drawn amount takes for each of its digits, wider than the pictures: what follows it keeps clear.
constexpr double DIGIT_ADVANCE = 11;
// An icon 40 wide covers 28 at this scale, so a pitch of 30 leaves 2 between neighbours.
constexpr double SMALL_ICON_SCALE = 0.7;
constexpr double SMALL_ICON_PITCH = 30;
const NumberPictures DIGITS{.prefix = "UI/652_", .zero = NumberPictures::Zero::Itself, .digitWidth = 8};
/// The rows out of view that a list fills in each frame after the first.
constexpr int ROWS_PER_FRAME = 3;

// The map sits inside the function because pages register from constants in their own source
// files, and the order in which those are constructed is not fixed. The first call builds it,
// whichever page comes first.
std::map<int, EventPanelMaker>& makers() {
    static std::map<int, EventPanelMaker> all;
    return all;
}

/// The picture, name and amount of a currency reward.
struct Currency {
    int iconId;
    const char* nameKey;
};

// Items give nothing here, just like unknown kinds, so `rewardIconOf` has to deal with them before
// it asks.
std::optional<Currency> currencyOf(int typeId) {
    switch (typeId) {
        case EventReward::Money: return Currency{ITEM_MONEY, "common.label.money"};
        case EventReward::Gold: return Currency{ITEM_GOLD, "common.label.gold"};
        case EventReward::Prestige: return Currency{ITEM_PRESTIGE, "common.label.prestige"};
        default: return std::nullopt;
    }
}

}  // namespace

ScrollView& addEventList(Node& panel) {
    // Added before the view so that it lies behind the entries, with an edge of 2 on every side.
    panel.add<DynamicScale9Sprite>("UI/ui_13_758.png", Size{EVENT_LIST_VIEW.width + 4, EVENT_LIST_VIEW.height + 4})
        .anchored(Anchor::BottomLeft)
        .at(EVENT_LIST_AT.x - 2, EVENT_LIST_AT.y - 2);
    return panel.add<ScrollView>(EVENT_LIST_VIEW).at(EVENT_LIST_AT);
}

EventPanel::EventPanel() {
    setSize(EVENT_PAGE);
}

void registerEventPanel(int eventId, EventPanelMaker make) {
    makers()[eventId] = std::move(make);
}

const EventPanelMaker* eventPanelMaker(int eventId) {
    return findIn(makers(), eventId);
}

void addEventHeader(Node& page, const std::string& titlePicture) {
    auto& strip = page.add<DynamicSprite>("UI/ui_13_757.png", Size{EVENT_PAGE.width, HEADER_HEIGHT})
                      .sized(EVENT_PAGE.width, HEADER_HEIGHT)
                      .at(EVENT_PAGE.width / 2, EVENT_PAGE.height - HEADER_HEIGHT / 2);
    strip.add<DynamicSprite>(titlePicture, Size{120, 22}).at(EVENT_PAGE.width / 2, HEADER_HEIGHT / 2);
}

EventPeriod::EventPeriod(const std::string& begin, const std::string& end) {
    setSize({220, 30});
    auto& leftCaption =
        add<Label>(commonText("INCENTIVE_3"), LINE_FONT, EVENT_CAPTION).anchored(Anchor::Left).at(0, 23);
    leftCaption.fitted(70);
    const Point leftPlace{leftCaption.width() + 2, 23};
    if (const std::optional<std::int64_t> endsAt = parseLocalDateTime(end)) {
        const std::int64_t now = Clock::seconds();
        // The wording turns the seconds left back into two moments: with 90 left, it takes the
        // difference from `until - 90` to `until`. At zero or below the fixed text stands instead.
        left =
            add<CountdownLabel>(Countdown{*endsAt - now, now}, LINE_FONT, COUNT_GREEN)
                .anchored(Anchor::Left)
                .at(leftPlace)
                // An end already passed says so from the first: the span that would stand for one second before
                // the tick, "-1 day 23h59m55s", reads as a fault.
                .worded([until = *endsAt](int seconds) {
                    return seconds > 0 ? common_getDateDiff(until - seconds, until) : commonText("MOUNTAIN_VILLA_24");
                })
                .fitted(140);
    } else {
        // An end that cannot be read still gets a label, an empty one, because `timeLeft()`
        // dereferences `left` whichever branch ran.
        left = add<Label>("", LINE_FONT, COUNT_GREEN).anchored(Anchor::Left).at(leftPlace).fitted(140);
    }
    auto& periodCaption =
        add<Label>(commonText("INCENTIVE_4"), LINE_FONT, EVENT_CAPTION).anchored(Anchor::Left).at(0, 7);
    periodCaption.fitted(70);
    add<Label>(joinWords({begin, commonText("TOWER_BATCH_1"), end}), 8, COUNT_GREEN)
        .anchored(Anchor::Left)
        .at(periodCaption.width() + 2, 7)
        .fitted(220 - periodCaption.width());
}

// An item missing from the table gives no icon, while one with an empty name is still shown, as
// "?". A currency gets model 0, by which the icon's tap tells the two kinds apart, and quality 0
// whatever its record says.
std::optional<RewardIconInfo> rewardIconOf(const EventReward& reward) {
    if (reward.type_id == EventReward::Item) {
        const ItemConfig* item = g_items.find(reward.item_id);
        if (!item) return std::nullopt;
        return RewardIconInfo{reward.item_id, item->iconPath(), item->itemName.empty() ? "?" : item->itemName,
                              reward.count, reward.quality};
    }
    const std::optional<Currency> currency = currencyOf(reward.type_id);
    if (!currency) return std::nullopt;
    return RewardIconInfo{0, currencyPicture(currency->iconId), commonText(currency->nameKey), reward.count, 0};
}

std::vector<RewardIconInfo> rewardIconsOf(const std::vector<EventReward>& rewards) {
    std::vector<RewardIconInfo> icons;
    for (const EventReward& reward : rewards) {
        if (std::optional<RewardIconInfo> icon = rewardIconOf(reward)) icons.push_back(std::move(*icon));
    }
    return icons;
}

void showCurrencyTip(const std::string& text) {
    TipLayer::show(text).at(CURRENCY_TIP_AT);
}

EventRewardIcon::EventRewardIcon(const RewardIconInfo& reward) : Button(SIZE, {}) {
    for (const Face face : {Face::Normal, Face::Selected}) {
        auto& frame = addFace<QualityFrame>(face, reward.quality);
        frame.addPicture(reward.picture);
        if (reward.countShown) frame.addCount(reward.count, COUNT_GREEN);
        // Held down, the icon is ringed.
        if (face == Face::Selected) {
            frame.add<DynamicSprite>("UI/ui_4_62.png").sized(SIZE).at(SIZE.center()).z(2).setScale(0.9);
        }
    }
    // The reward is copied into the handler, since the icon outlives the list it was made from; in
    // `addRewardRow` that list is a temporary.
    setOnTap([reward] {
        if (reward.modelId == 0) return showCurrencyTip(reward.name + "*" + std::to_string(reward.count));
        // A hero's invitation too is described as an item.
        ItemsInformationLayer::show(reward.modelId, reward.quality);
    });
}

// The mark and the button share one centre, and the look decides which of them shows. The glow is
// a child of the button and so disappears with it. `setLook` comes last because it needs all three
// handles.
ClaimButton::ClaimButton(std::function<void()> onTap, bool glows) : glows(glows) {
    setSize(SIZE);
    setAnchor(Anchor::Center);
    mark = add<DynamicSprite>("UI/646_1.png", Size{48, 24}).at(SIZE.center());
    mark->add<DynamicSprite>("UI/646.png", Size{40, 18}).at(24, 12);
    claim = add<PictureButton>(buttonTrio("UI/ui_7_16"), SIZE, std::move(onTap)).at(SIZE.center());
    claim->add<Label>(commonText("item.text.draw"), 10, EVENT_CAPTION).at(SIZE.center()).fitted(SIZE.width - 8);
    glow = claim->add<DynamicActionSprite>("Effect/1320222", 0.1).at(SIZE.center());
    setLook(Look::Claimable);
}

// A waiting button stays visible but takes no tap. One made with `glows` false shows no glow even
// when it is claimable.
void ClaimButton::setLook(Look look) {
    current = look;
    claim->setVisible(look != Look::Claimed);
    claim->setEnabled(look == Look::Claimable);
    glow->setVisible(glows && look == Look::Claimable);
    mark->setVisible(look == Look::Claimed);
}

ClaimButton::Look claimLookOf(int state) {
    if (state == 0) return ClaimButton::Look::Waiting;
    if (state == 2) return ClaimButton::Look::Claimed;
    return ClaimButton::Look::Claimable;
}

ClaimButton::Look claimLookIn(const std::vector<GiftState>& states, int id) {
    for (const GiftState& gift : states) {
        if (gift.id == id) return claimLookOf(gift.gift_state);
    }
    return ClaimButton::Look::Claimable;
}

// The listener holds `this`, so the object must stay at one address while it is connected; pages
// keep it as a member and name themselves as owner. Refused claims and those of other events
// change nothing, and a key without a button, such as that of a row not filled yet, is passed
// over.
ClaimButtons::ClaimButtons(const Owner& owner, int eventId) {
    paidEventsChanged.connect(owner, [this, eventId](const EventsEvent& change) {
        if (change.change != EventsChange::Claimed || change.eventId != eventId || !change.succeeded) return;
        if (ClaimButton* claimed = find(change.key)) claimed->setLook(ClaimButton::Look::Claimed);
    });
}

ClaimButton* ClaimButtons::find(int key) const {
    const auto found = buttons.find(key);
    return found == buttons.end() ? nullptr : found->second.get();
}

void addTotalPlate(Node& page, const std::string& captionKey, int amount) {
    const double x = EVENT_PAGE.width - 52;
    page.add<Label>(commonText(captionKey), LINE_FONT, EVENT_CAPTION).at(x, EVENT_PAGE.height - 42).fitted(100);
    auto& plate = page.add<DynamicScale9Sprite>("UI/ui_13_767.png", Size{84, 20}).at(x, EVENT_PAGE.height - 60);
    plate.add<PictureNumber>(DIGITS, amount).at(10, 10);
}

// With `at.x` 54 and 500 gold, three digits take 33, so the ingot is centred at 95 and the result
// is 103, its right edge.
double addGoldAmount(Node& row, Point at, int gold) {
    row.add<PictureNumber>(DIGITS, gold).at(at);
    const double afterDigits = at.x + DIGIT_ADVANCE * static_cast<double>(std::to_string(gold).size());
    row.add<DynamicSprite>("UI/647_2.png", Size{16, 12}).at(afterDigits + 8, at.y);
    return afterDigits + 16;
}

void addRewardIcons(Node& row, const std::vector<RewardIconInfo>& icons, const RewardIconRow& layout) {
    const double room = row.width() - layout.clearOfClaim - layout.firstX;
    // The room runs from the first icon's centre to the last one's. In a row 314 wide,
    // `addRewardRow` leaves 314 - 90 - 24 = 200: seven icons keep the pitch of 30, eleven get 200
    // / 10 = 20. With fewer than two icons there is no gap to divide by.
    const double pitch =
        icons.size() > 1 ? std::min(layout.pitch, room / static_cast<double>(icons.size() - 1)) : layout.pitch;
    double x = layout.firstX;
    for (const RewardIconInfo& icon : icons) {
        // The scale falls with the pitch so that the icons do not overlap: at a pitch of 20, 0.7
        // becomes about 0.47, an icon some 19 wide.
        row.add<EventRewardIcon>(icon).scaled(layout.scale * pitch / layout.pitch).at(x, layout.y);
        x += pitch;
    }
}

void addRewardRow(Node& row, const std::vector<EventReward>& rewards, double y) {
    addRewardIcons(row, rewardIconsOf(rewards),
                   {.firstX = 24, .y = y, .pitch = SMALL_ICON_PITCH, .scale = SMALL_ICON_SCALE});
}

EventRowList::EventRowList(Size size, int rows, double pitch, Hints hints) : pitch(pitch), rowCount(rows) {
    setSize(size);
    add<DynamicSprite>("UI/ui_13_768.png", size).sized(size).at(size.center());
    auto& view = add<ScrollView>(Size{size.width - 6, size.height - 6}).at(3, 3);
    // Heights count from the bottom, so the content is at least as high as the view to keep a
    // short list at the top. In a view 182 high, two rows of 64 start at 118 and 54; five make the
    // content 320 high and start at 256 down to 0.
    const double height = std::max(view.height(), rows * pitch);
    view.setContentSize({view.width(), height});
    content = view.content();
    for (int index = 0; index < rows; ++index) {
        content->add().sized(view.width(), pitch).at(0, height - (index + 1) * pitch);
    }
    view.scrollToStart();
    if (hints == Hints::WhileHidden) {
        addScrollHints(view, pitch / 2);
    } else {
        const Rect area = view.bounds();
        add<DynamicSprite>("UI/ui_4_113_3.png").sized(SCROLL_ARROW).at(area.center().x, area.y - 4);
    }
}

// The index is the child's place in `content`, which holds because the constructor adds the rows
// in order, top first, and nothing before them.
Node& EventRowList::row(int index) const {
    return *content->children().at(static_cast<std::size_t>(index));
}

// The function is kept because later frames call it after this returns. A list 188 high with a
// pitch of 64 fills 3 + 1 rows at once; ten rows are then complete after two more frames, at 7 and
// 10. A list completed by the first batch starts no timer.
void EventRowList::fillRows(Fill rowFill) {
    fill = std::move(rowFill);
    filled = 0;
    fillNext(static_cast<int>(std::ceil(height() / pitch)) + 1);
    if (filled < rowCount) filling = everyFrame([this](double) { fillNext(ROWS_PER_FRAME); });
}

// `filled` is both the number of rows done and the next index, so each batch goes on where the
// last one stopped. The batch that reaches the last row stops the timer.
void EventRowList::fillNext(int count) {
    for (const int end = std::min(rowCount, filled + count); filled < end; ++filled) fill(row(filled), filled);
    if (filled == rowCount) filling.cancel();
}

}  // namespace ink
