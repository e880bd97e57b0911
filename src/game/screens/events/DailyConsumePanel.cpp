#include <fmt/format.h>

#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"

namespace ink {
namespace {

constexpr double ROW_PITCH = 64;
constexpr Size ROW_LIST{320, 188};
constexpr Color LABEL_YELLOW{255, 255, 143};
constexpr double ICON_SCALE = 0.7;
constexpr double ICON_PITCH = 30;

/// Gold consumed today: each tier is claimed once its gold has been consumed.
class DailyConsumePanel : public EventPanel {
public:
    explicit DailyConsumePanel(const EventContent& content) {
        addEventHeader(*this, "UI/645_1.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        const int consumed =
            g_eventsWindow.states.dailyConsumePack ? g_eventsWindow.states.dailyConsumePack->consume_gold : 0;
        add<Label>(commonText("INCENTIVE_2"), 9, LABEL_YELLOW)
            .at(EVENT_PAGE.width - 50, EVENT_PAGE.height - 42)
            .fitted(96);
        auto& plate = add<DynamicScale9Sprite>("UI/ui_13_767.png", Size{84, 20})
                          .at(EVENT_PAGE.width - 50, EVENT_PAGE.height - 60);
        plate
            .add<PictureNumber>(
                NumberPictures{.prefix = "UI/652_", .zero = NumberPictures::Zero::Itself, .digitWidth = 8}, consumed)
            .at(10, 10);

        const std::vector<ConsumeTier> tiers = consumeTiers(content);
        auto& rows = add<EventRowList>(ROW_LIST, static_cast<int>(tiers.size()), ROW_PITCH).at(5, 2);
        rows.fillRows([this, tiers, consumed](Node& row, int index) {
            addTier(row, tiers[static_cast<std::size_t>(index)], consumed);
        });

        paidEventsChanged.connect(*this, [this](const EventsEvent& change) {
            if (change.change != EventsChange::Claimed || change.eventId != DAY_CONSUMPTION_ACTIVITY ||
                !change.succeeded) {
                return;
            }
            const auto found = buttons.find(change.key);
            if (found != buttons.end() && found->second) found->second->setLook(ClaimButton::Look::Claimed);
        });
    }

private:
    void addTier(Node& row, const ConsumeTier& tier, int consumed) {
        row.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{row.width() - 4, ROW_PITCH - 4})
            .at(row.width() / 2, ROW_PITCH / 2);
        auto& caption = row.add<DynamicSprite>("UI/647_1.png", Size{40, 14}).at(30, ROW_PITCH - 16);
        auto& gold = row.add<PictureNumber>(
                            NumberPictures{.prefix = "UI/652_", .zero = NumberPictures::Zero::Itself, .digitWidth = 8},
                            tier.gold)
                         .at(caption.position().x + 24, ROW_PITCH - 16);
        const double afterGold = gold.position().x + 9 * static_cast<double>(std::to_string(tier.gold).size());
        row.add<DynamicSprite>("UI/647_2.png", Size{16, 12}).at(afterGold + 8, ROW_PITCH - 16);
        const std::int64_t shortfall = static_cast<std::int64_t>(tier.gold) - consumed;
        if (shortfall > 0) {
            row.add<Label>(commonText("INCENTIVE_1", shortfall), 9, LABEL_YELLOW)
                .anchored(Anchor::Left)
                .at(afterGold + 22, ROW_PITCH - 16)
                .fitted(row.width() - afterGold - 100);
        }
        double x = 24;
        for (const RewardIconInfo& icon : rewardIconsOf(tier.items)) {
            if (x > row.width() - 90) break;
            row.add<EventRewardIcon>(icon).scaled(ICON_SCALE).at(x, 20);
            x += ICON_PITCH;
        }
        auto& claim = row.add<ClaimButton>([id = tier.id] {
                             if (id <= 0) return;
                             sendEventClaim<Packet_s2c_Daily_Consume_Get_Gift>(DAY_CONSUMPTION_ACTIVITY, id,
                                                                               Packet_c2s_Daily_Consume_Get_Gift{id});
                         })
                          .at(row.width() - 40, ROW_PITCH / 2 - 4);
        claim.setLook(lookOf(tier.id));
        buttons[tier.id] = claim;
    }

    /// A tier that the state does not name may be claimed.
    static ClaimButton::Look lookOf(int tierId) {
        const auto& state = g_eventsWindow.states.dailyConsumePack;
        if (state) {
            for (const GiftState& gift : state->infos) {
                if (gift.id == tierId) return claimLookOf(gift.gift_state);
            }
        }
        return ClaimButton::Look::Claimable;
    }

    std::map<int, Handle<ClaimButton>> buttons;
};

const EventPanelOf<DailyConsumePanel> panel{DAY_CONSUMPTION_ACTIVITY};

}  // namespace
}  // namespace ink
