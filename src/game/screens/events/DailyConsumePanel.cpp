#include <fmt/format.h>

#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"

namespace ink {
namespace {

/// The page's box is 330 wide, so the list fills it but for a margin, where a list 343 wide would run past its side;
/// and it keeps below the period's lines, which a list 195 high would reach.
constexpr Size ROW_LIST{320, 188};

/// Gold consumed today: each tier is claimed once its gold has been consumed.
class DailyConsumePanel : public EventPanel {
public:
    explicit DailyConsumePanel(const EventContent& content) {
        addEventHeader(*this, "UI/645_1.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        const int consumed =
            g_eventsWindow.states.dailyConsumePack ? g_eventsWindow.states.dailyConsumePack->consume_gold : 0;
        addTotalPlate(*this, "INCENTIVE_2", consumed);

        const std::vector<ConsumeTier> tiers = consumeTiers(content);
        // The arrow at the list's foot hints at all times that it goes on.
        auto& rows = add<EventRowList>(ROW_LIST, static_cast<int>(tiers.size()), EVENT_ROW_PITCH,
                                       EventRowList::Hints::FootAlways)
                         .at(5, 2);
        rows.fillRows([this, tiers, consumed](Node& row, int index) {
            addTier(row, tiers[static_cast<std::size_t>(index)], consumed);
        });
    }

private:
    void addTier(Node& row, const ConsumeTier& tier, int consumed) {
        row.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{row.width() - 4, EVENT_ROW_PITCH - 4})
            .at(row.width() / 2, EVENT_ROW_PITCH / 2);
        auto& caption = row.add<DynamicSprite>("UI/647_1.png", Size{40, 14}).at(30, EVENT_ROW_PITCH - 16);
        const double afterGold = addGoldAmount(row, {caption.position().x + 24, EVENT_ROW_PITCH - 16}, tier.gold);
        const std::int64_t shortfall = static_cast<std::int64_t>(tier.gold) - consumed;
        if (shortfall > 0) {
            row.add<Label>(commonText("INCENTIVE_1", shortfall), 9, EVENT_CAPTION)
                .anchored(Anchor::Left)
                .at(afterGold + 6, EVENT_ROW_PITCH - 16)
                .fitted(row.width() - afterGold - 100);
        }
        addRewardRow(row, tier.items, 20);
        auto& claim = row.add<ClaimButton>([id = tier.id] {
                             if (id <= 0) return;
                             sendEventClaim<Packet_s2c_Daily_Consume_Get_Gift>(DAY_CONSUMPTION_ACTIVITY, id,
                                                                               Packet_c2s_Daily_Consume_Get_Gift{id});
                         })
                          .at(row.width() - 40, EVENT_ROW_PITCH / 2 - 4);
        const auto& state = g_eventsWindow.states.dailyConsumePack;
        claim.setLook(state ? claimLookIn(state->infos, tier.id) : ClaimButton::Look::Claimable);
        buttons.add(tier.id, claim);
    }

    ClaimButtons buttons{*this, DAY_CONSUMPTION_ACTIVITY};
};

const EventPanelOf<DailyConsumePanel> panel{DAY_CONSUMPTION_ACTIVITY};

}  // namespace
}  // namespace ink
