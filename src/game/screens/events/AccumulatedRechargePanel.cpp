/*
 * Shows the page of the accumulated recharge event, with its period, the gold recharged so far and
 * a list of reward rows to claim. The rows come from the event's content, while the gold and the
 * claims already made are read from g_eventsWindow.states.accreCharegPeack. A tap sends a claim,
 * and the row is redrawn once paidEventsChanged reports that it succeeded.
 */
#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"

namespace ink {
namespace {

constexpr Size ROW_LIST{320, 170};

/// Gold recharged during the event: each row may be claimed up to its most times, once for each threshold reached.
class AccumulatedRechargePanel : public EventPanel {
public:
    explicit AccumulatedRechargePanel(const EventContent& content) : rows(accumulatedRows(content)) {
        addEventHeader(*this, "UI/645_2.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        // Until a state has arrived, the total shows 0.
        const auto& state = g_eventsWindow.states.accreCharegPeack;
        const int recharged = state ? state->recharge_gold : 0;
        addTotalPlate(*this, "INCENTIVE_11", recharged);
        add<Label>(commonText("INCENTIVE_12"), 8, Color::WHITE)
            .at(EVENT_PAGE.width / 2, ROW_LIST.height + 10)
            .fitted(310);

        auto& list = add<EventRowList>(ROW_LIST, static_cast<int>(rows.size()), EVENT_ROW_PITCH).at(5, 2);
        list.fillRows([this](Node& row, int index) { addRow(row, rows[static_cast<std::size_t>(index)]); });

        paidEventsChanged.connect(*this, [this](const EventsEvent& change) {
            // Claims of other events and failed ones are ignored. The change's key is the row's
            // id.
            if (change.change == EventsChange::Claimed && change.eventId == GRAND_TOTAL_ACTIVITY && change.succeeded) {
                redrawRow(change.key, true);
            }
        });
    }

private:
    struct Shown {
        Handle<ClaimButton> claim;
        Handle<Label> left;
    };

    void addRow(Node& row, const AccumulatedRow& rule) {
        row.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{row.width() - 4, EVENT_ROW_PITCH - 4})
            .at(row.width() / 2, EVENT_ROW_PITCH / 2);
        addGoldAmount(row, {14, EVENT_ROW_PITCH - 16}, rule.gold);
        addRewardRow(row, rule.items, 20);
        auto& claim = row.add<ClaimButton>([this, id = rule.id] {
                             // A row without a positive id is drawn but sends no claim.
                             if (id <= 0) return;
                             sendEventClaim<Packet_s2c_AccreCharege_Get_Gift>(
                                 GRAND_TOTAL_ACTIVITY, id, Packet_c2s_AccreCharege_Get_Gift{id}, Asker(*this));
                         })
                          .at(row.width() - 40, EVENT_ROW_PITCH / 2 + 6);
        auto& left = row.add<Label>("", 8, Color::GREEN).at(row.width() - 40, 10).fitted(80);
        // The handles must be stored before redrawRow(), which looks the row up here and does
        // nothing if it is absent.
        shown[rule.id] = {claim, left};
        redrawRow(rule.id);
    }

    /// The button by the row's state, and the claims left of its most. A row without a state may be claimed; once a
    /// claim of it has gone through, it is done with, and nothing of it is left.
    void redrawRow(int rowId, bool claimed = false) {
        const auto found = shown.find(rowId);
        // The claim's answer can concern a row that was never drawn or whose button is gone.
        if (found == shown.end() || !found->second.claim) return;
        const AccumulatedGiftState* state = stateOf(rowId);
        // A row with a most of 3 and one claim made reads 2/3, and without a state 3/3. Claimed
        // without a state, it stays at 0/0, which the hidden label never shows.
        int most = 0;
        for (const AccumulatedRow& rule : rows) {
            if (rule.id == rowId && (state || !claimed)) most = rule.number;
        }
        const int made = state ? state->number : 0;
        const ClaimButton::Look unstated = claimed ? ClaimButton::Look::Claimed : ClaimButton::Look::Claimable;
        found->second.claim->setLook(state ? claimLookOf(state->state) : unstated);
        const bool hidden = found->second.claim->look() == ClaimButton::Look::Claimed;
        found->second.left->setText(joinWords({commonText("MOUNTAIN_VILLA_81"), " ", most - made, "/", most}));
        found->second.left->setVisible(!hidden);
    }

    // Null means either no state at all or no entry for this row. The pointer leads into the
    // shared state, so it is used at once and not kept.
    static const AccumulatedGiftState* stateOf(int rowId) {
        const auto& state = g_eventsWindow.states.accreCharegPeack;
        if (!state) return nullptr;
        for (const AccumulatedGiftState& gift : state->infos) {
            if (gift.gift_id == rowId) return &gift;
        }
        return nullptr;
    }

    std::vector<AccumulatedRow> rows;
    std::map<int, Shown> shown;
};

const EventPanelOf<AccumulatedRechargePanel> panel{GRAND_TOTAL_ACTIVITY};

}  // namespace
}  // namespace ink
