#include "game/screens/events/TablePages.h"

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_activity.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/base/Lookup.h"

namespace ink {
namespace {

constexpr Color DESC_YELLOW{255, 255, 0};
constexpr Color RECEIVE_GREEN{0, 255, 0};
constexpr double TIER_PITCH = 68;
/// The page's box is 330 wide, so the list fills it but for a margin, where a list 343 wide would run past its side.
constexpr Size TIER_LIST{320, 190};
/// A tier's reward icons stand at their full size, each 43 from the one before, as far as they fit.
constexpr double ICON_PITCH = 43;
constexpr double FIRST_ICON_X = 28;
/// The last icon's middle keeps this far from the row's right end, clear of the claim button.
constexpr double ICONS_END = 90;

}  // namespace

std::vector<RewardIconInfo> tableStepRewards(const ActivityContent& step) {
    std::vector<RewardIconInfo> icons;
    for (const ActivityItem& item : step.items) {
        const EventReward reward{
            .type_id = EventReward::Item, .item_id = item.id, .count = item.count, .quality = item.quality};
        if (std::optional<RewardIconInfo> icon = rewardIconOf(reward)) icons.push_back(std::move(*icon));
    }
    const struct {
        int amount;
        int picture;
        const char* nameKey;
    } currencies[] = {
        {step.money, ITEM_MONEY, "common.label.money"},    {step.gold, ITEM_GOLD, "common.label.gold"},
        {step.xiuwei, ITEM_XIUWEI, "common.label.xiuwei"}, {step.prestige, ITEM_PRESTIGE, "common.label.prestige"},
        {step.exp, ITEM_EXP, "common.label.exp"},          {step.ant, ITEM_PRESTIGE, "common.label.antecedent"},
    };
    for (const auto& currency : currencies) {
        if (currency.amount <= 0) continue;
        icons.push_back({0, currencyPicture(currency.picture), commonText(currency.nameKey), currency.amount, 0});
    }
    return icons;
}

namespace {

const char* commonTitle(int eventId) {
    switch (eventId) {
        case 2:
        case 3: return "UI/645_5.png";
        case 4: return "UI/645_6.png";
        case 5:
        case 6: return "UI/645_7.png";
        case 7: return "UI/645_8.png";
        case 8: return "UI/645_9.png";
        default: return "UI/645_10.png";
    }
}

ActivityEntry* tableEvent(int eventId) {
    return findIn(g_kAllActivities, std::to_string(eventId));
}

/// Sends the claim of one step of the chosen event.
void claimStep(int eventId, int step) {
    if (step < 0) return;
    sendEventClaim<Packet_s2c_ActivityGetReward>(
        eventId, step,
        Packet_c2s_ActivityGetReward{.activity_type = static_cast<std::int16_t>(eventId), .reward_index = step});
}

/// The common events: each tier with its condition, its rewards and its claim button.
class CommonEventPage : public EventPanel {
public:
    explicit CommonEventPage(int eventId) : eventId(eventId) {
        addEventHeader(*this, commonTitle(eventId));
        const ActivityEntry* event = tableEvent(eventId);
        if (!event) return;
        add<EventPeriod>(event->_begin, event->_end).at(8, EVENT_PAGE.height - 66);

        const int count = static_cast<int>(event->content.size());
        auto& tiers = add<EventRowList>(TIER_LIST, count, TIER_PITCH, EventRowList::Hints::FootAlways).at(5, 2);
        std::vector<int> keys;
        keys.reserve(event->content.size());
        for (const auto& [key, step] : event->content) keys.push_back(key);
        tiers.fillRows([this, keys](Node& row, int index) {
            const ActivityEntry* shown = tableEvent(this->eventId);
            const int key = keys[static_cast<std::size_t>(index)];
            if (shown && shown->content.contains(key)) addTier(row, key, shown->content.at(key));
        });
    }

private:
    void addTier(Node& row, int key, const ActivityContent& step) {
        row.add<DynamicScale9Sprite>("UI/ui_13_773.png", Size{row.width() - 4, TIER_PITCH - 4})
            .at(row.width() / 2, TIER_PITCH / 2);
        row.add<Label>(step.desc, 10, DESC_YELLOW)
            .anchored(Anchor::Left)
            .at(10, TIER_PITCH - 14)
            .fitted(row.width() - 90);
        addRewardIcons(row, tableStepRewards(step),
                       {.firstX = FIRST_ICON_X, .y = 26, .pitch = ICON_PITCH, .clearOfClaim = ICONS_END});
        auto& claim = row.add<ClaimButton>([this, key] { claimStep(eventId, key); })
                          .anchored(Anchor::Center)
                          .at(row.width() - 40, TIER_PITCH / 2 - 4);
        claim.setLook(claimLookOf(step.status));
        buttons.add(key, claim);
    }

    int eventId;
    ClaimButtons buttons{*this, eventId};
};

/// The seven-day event, one day at a time, with a tab for each day.
class SevenDayPage : public EventPanel {
public:
    SevenDayPage() {
        add<DynamicSprite>("UI/ui_13_771.png", EVENT_PAGE).sized(EVENT_PAGE).at(EVENT_PAGE.center());
        const ActivityEntry* event = tableEvent(SEVEN_DAY_ACTIVITY);
        if (!event) return;
        dayNumber = add<DynamicSprite>("UI/649_1.png", Size{60, 40}).at(70, EVENT_PAGE.height - 40);
        add<DynamicSprite>("UI/650.png", Size{150, 24}).at(210, EVENT_PAGE.height - 40);
        rewards = add().sized(EVENT_PAGE.width - 20, 50).at(10, 80);

        auto& button =
            add<PictureButton>(buttonTrio("UI/ui_7_246"), Size{80, 30}, [this] { claimStep(SEVEN_DAY_ACTIVITY, tag); });
        button.withPicture("UI/651_1.png");
        button.at(EVENT_PAGE.width / 2, 36);
        button.setEnabled(false);
        claim = button;
        received = add<DynamicSprite>("UI/646_1.png", Size{48, 24}).at(EVENT_PAGE.width / 2, 36).visible(false);
        received->add<DynamicSprite>("UI/646.png", Size{40, 18}).at(24, 12);

        int day = 1;
        for (const auto& [key, step] : event->content) addDayTab(day++, key, step);
        if (!tabs.empty()) changeDayFun(1);

        paidEventsChanged.connect(*this, [this](const EventsEvent& change) {
            if (change.change != EventsChange::Claimed || change.eventId != SEVEN_DAY_ACTIVITY || !change.succeeded) {
                return;
            }
            // The day on show is drawn again, not the day claimed: the two differ only when the answer comes after
            // the wait has ended and the player has gone on to another day, and a late answer does not take him
            // back. The claimed day's status is booked, so it shows its received mark once its tab is chosen.
            changeDayFun(shownDay);
            for (std::size_t index = 0; index < tabs.size(); ++index) {
                if (tabs[index].key == change.key && tabs[index].receivable) tabs[index].receivable->setVisible(false);
            }
        });
    }

private:
    struct DayTab {
        int key{};
        Handle<Button> tab;
        Handle<Label> receivable;
    };
    /// Seven tabs 50 apart would run 10 past the right of the page, so they stand closer.
    static constexpr double TAB_PITCH = 44;
    static constexpr Size TAB{40, 22};

    void addDayTab(int day, int key, const ActivityContent& step) {
        auto& tab = add<PictureButton>(ButtonArt{"UI/ui_7_9_1.png", "UI/ui_7_9_2.png"}, TAB, [this, day] {
                        changeDayFun(day);
                    }).at(14 + TAB.width / 2 + (day - 1) * TAB_PITCH, EVENT_PAGE.height - 84);
        tab.add<Label>(numberedText("INCENTIVE_DAY_", day), 10, Color::WHITE).at(TAB.center()).fitted(TAB.width - 4);
        auto& receivable = add<Label>(commonText("MOUNTAIN_VILLA_81"), 8, RECEIVE_GREEN);
        receivable.at(tab.position().x, tab.position().y - 18);
        receivable.fitted(TAB.width + 2);
        receivable.setVisible(step.status == 1);
        tabs.push_back({key, tab, receivable});
    }

    void changeDayFun(int day) {
        if (day < 1 || day > static_cast<int>(tabs.size())) return;
        shownDay = day;
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            tabs[index].tab->setSelected(static_cast<int>(index) + 1 == day);
        }
        dayNumber->show(fmt::format("UI/649_{}.png", day));
        rewards->removeAllChildren();
        const ActivityEntry* event = tableEvent(SEVEN_DAY_ACTIVITY);
        const int key = tabs[static_cast<std::size_t>(day - 1)].key;
        const ActivityContent* step = nullptr;
        if (event) {
            const auto found = event->content.find(key);
            if (found != event->content.end()) step = &found->second;
        }
        const int status = step ? step->status : 0;
        claim->setVisible(status != 2);
        claim->setEnabled(status == 1);
        received->setVisible(status == 2);
        tag = status == 1 ? key : -1;
        if (!step) return;
        double x = QualityFrame::SIZE.width / 2;
        for (const ActivityItem& item : step->items) {
            const ItemConfig* config = g_items.find(item.id);
            // The day's items end at the first that the table lacks.
            if (!config) break;
            // The icon has the day's quality and count; its description the item's own quality.
            auto& icon = rewards->add<Button>(QualityFrame::SIZE, [id = item.id] { ItemsInformationLayer::show(id); });
            icon.addFace<CommonItemIcon>(Face::Normal, item.quality, *config, false, item.count);
            icon.at(x, 25);
            x += 45;
        }
    }

    std::vector<DayTab> tabs;
    Handle<DynamicSprite> dayNumber;
    Handle<Node> rewards;
    Handle<Button> claim;
    Handle<Node> received;
    int shownDay = 1;
    /// The step that the claim button claims, or -1.
    int tag = -1;
};

}  // namespace

// The events window draws the table's events on these pages; the older list of the same events is `ActivityLayer`.
void addTablePage(Node& box, int eventId) {
    if (eventId == SEVEN_DAY_ACTIVITY) {
        box.add<SevenDayPage>();
    } else {
        box.add<CommonEventPage>(eventId);
    }
}

}  // namespace ink
