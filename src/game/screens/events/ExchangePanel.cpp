/*
 * Builds the exchange event's page and registers it under `CHANGE_ACTIVITY`. The constructor reads
 * the offers from the event's content and hands them to a row list, which calls `addRow` for each,
 * partly in later frames. A row runs from left to right: the items given, the items received, the
 * claim button. `buttons` keeps the claim buttons by offer id, so that a booked exchange marks its
 * own row.
 */
#include <algorithm>

#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size ROW_LIST{320, 170};
// A given icon is 40 * 0.8 = 32 wide, which leaves 12 before the next one: just the width of the
// sign drawn between them.
constexpr double GIVEN_PITCH = 44;
constexpr double RECEIVED_SCALE = 0.7;
constexpr double RECEIVED_PITCH = 30;

/// Two items given for the items received; a row once exchanged is done.
class ExchangePanel : public EventPanel {
public:
    explicit ExchangePanel(const EventContent& content) {
        addEventHeader(*this, "UI/645_3.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        add<DynamicSprite>("UI/ui_13_774.png", Size{60, 30}).at(EVENT_PAGE.width - 40, EVENT_PAGE.height - 52);
        add<Label>(commonText("INCENTIVE_12"), 8, Color::WHITE)
            .at(EVENT_PAGE.width / 2, ROW_LIST.height + 10)
            .fitted(310);

        const std::vector<ExchangeOffer> offers = exchangeOffers(content);
        auto& list = add<EventRowList>(ROW_LIST, static_cast<int>(offers.size()), EVENT_ROW_PITCH).at(5, 2);
        // The offers are captured by value, because rows are still being filled after the
        // constructor and its local list are gone.
        list.fillRows([this, offers](Node& row, int index) { addRow(row, offers[static_cast<std::size_t>(index)]); });
    }

private:
    void addRow(Node& row, const ExchangeOffer& offer) {
        row.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{row.width() - 4, EVENT_ROW_PITCH - 4})
            .at(row.width() / 2, EVENT_ROW_PITCH / 2);
        // The centre of the next icon. It moves on only when an icon is drawn, so a missing item
        // leaves no gap.
        double x = 26;
        // Each sign goes with its item, and is left out with it.
        const auto addGiven = [&](const std::optional<EventReward>& given, const char* sign) {
            if (!given) return;
            // The kind is set to item whatever the record's own `type_id` says, so an exchange
            // never shows a currency here; the received items below are treated alike.
            std::optional<RewardIconInfo> icon = rewardIconOf({.type_id = EventReward::Item,
                                                               .item_id = given->item_id,
                                                               .count = given->count,
                                                               .quality = given->quality});
            if (!icon) return;
            row.add<EventRewardIcon>(*icon).scaled(0.8).at(x, EVENT_ROW_PITCH / 2);
            row.add<DynamicSprite>(sign, Size{12, 12}).at(x + GIVEN_PITCH / 2, EVENT_ROW_PITCH / 2);
            x += GIVEN_PITCH;
        };
        addGiven(offer.item1, "UI/ui_13_775_1.png");
        addGiven(offer.item2, "UI/ui_13_775_2.png");
        x += 4;
        std::vector<RewardIconInfo> icons;
        for (const EventReward& received : offer.items) {
            if (auto icon = rewardIconOf({.type_id = EventReward::Item,
                                          .item_id = received.item_id,
                                          .count = received.count,
                                          .quality = received.quality})) {
                icons.push_back(std::move(*icon));
            }
        }
        // Every item received shows: a long list draws its icons smaller and closer, up to the button.
        const double lastIcon = row.width() - 80;
        // With both given items drawn in a row 314 wide, `x` is 26 + 88 + 4 = 118 and the last
        // centre may be 234, a room of 116. Four icons keep the pitch of 30; six get 116 / 5 =
        // 23.2. Fewer than two would make the divisor zero or wrap around, so they take the full
        // pitch.
        const double pitch = icons.size() < 2
                                 ? RECEIVED_PITCH
                                 : std::min(RECEIVED_PITCH, (lastIcon - x) / static_cast<double>(icons.size() - 1));
        for (const RewardIconInfo& icon : icons) {
            row.add<EventRewardIcon>(icon).scaled(RECEIVED_SCALE * pitch / RECEIVED_PITCH).at(x, EVENT_ROW_PITCH / 2);
            x += pitch;
        }
        auto& claim = row.add<ClaimButton>(
                             [this, id = offer.id] {
                                 if (id <= 0) return;
                                 sendEventClaim<Packet_s2c_ExChangeActivity_Get_Gift>(
                                     CHANGE_ACTIVITY, id, Packet_c2s_ExChangeActivity_Exchange{id}, Asker(*this));
                             },
                             false)
                          .at(row.width() - 40, EVENT_ROW_PITCH / 2);
        const auto& state = g_eventsWindow.states.exchangeRehargePack;
        // Without a state record the offer counts as claimable, as does one that the record does
        // not name.
        claim.setLook(state ? claimLookIn(state->infos, offer.id) : ClaimButton::Look::Claimable);
        buttons.add(offer.id, claim);
    }

    // Its initialiser runs before the constructor's body, which matters because the first rows are
    // filled there and already add their buttons.
    ClaimButtons buttons{*this, CHANGE_ACTIVITY};
};

const EventPanelOf<ExchangePanel> panel{CHANGE_ACTIVITY};

}  // namespace
}  // namespace ink
