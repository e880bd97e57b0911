#include <array>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_event_offers.h"
#include "game/screens/events/EventPanel.h"
#include "game/state/EventContentJson.h"
#include "game/state/EventOffers.h"
#include "game/state/LenientJson.h"
#include "game/tables/Texts.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr Size LIST{320, 188};
constexpr double ROW_PITCH = 74;
/// The closed boxes by position: only five are drawn, however many rewards a weapon has.
constexpr std::array<const char*, 5> itemBoxImage{"UI/ui_4_221_1.png", "UI/ui_4_221_2.png", "UI/ui_4_221_3.png",
                                                  "UI/ui_4_221_4.png", "UI/ui_4_221_5.png"};
constexpr int MOST_BOXES = static_cast<int>(itemBoxImage.size());
constexpr const char* OPENED_BOX = "UI/ui_4_221_6.png";
/// The size of the closed boxes' pictures; the opened box takes the same place.
constexpr Size BOX{35.5, 30.5};
constexpr double BOX_PITCH = 46;
constexpr int SUPPRESSIONS_SHOWN = 80;
constexpr int ALL_CLAIMED = 5;
/// The bar's pictures stretched to 1.9 times their width, then drawn at 0.85 of that, which leaves room for the claim
/// button in the page's narrower row.
constexpr Size BAR{134 * 1.9, 10.5};
constexpr Color TITLE_YELLOW{255, 255, 0};

/// One weapon's row of the content, as the panel reads it.
struct WeaponRow {
    int weaponId{};
    /// Each with its `id`, `count` and `items`.
    std::vector<nlohmann::json> rewards;
};

std::vector<WeaponRow> weaponRows(const EventContent& content) {
    std::vector<WeaponRow> rows;
    const std::optional<nlohmann::json> list = contentRowsOf(content);
    if (!list) return rows;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        WeaponRow& row = rows.emplace_back(WeaponRow{.weaponId = lenient::number(entry, "weapon_id")});
        if (const nlohmann::json* rewards = lenient::member(entry, "rewards"); rewards && rewards->is_array()) {
            for (const nlohmann::json& reward : *rewards) {
                if (reward.is_object()) row.rewards.push_back(reward);
            }
        }
    }
    return rows;
}

std::string rewardLine(const EventReward& item) {
    const auto amount = [&item](std::string_view key) { return joinWords({commonText(key), "*", item.count}); };
    switch (item.type_id) {
        case EventReward::Item: {
            const ItemConfig* model = g_items.find(item.item_id);
            return fmt::format("{}*{}", model ? model->itemName : "", item.count);
        }
        case EventReward::Money: return amount("common.label.money");
        case EventReward::Gold: return amount("common.label.gold");
        case EventReward::Prestige: return amount("common.label.prestige");
        default: return "";
    }
}

/// A row per god weapon: its suppressions, the share of its gifts reached, its reward boxes and one claim for all
/// that can be claimed.
class GodWeaponSuppressPanel : public EventPanel {
public:
    explicit GodWeaponSuppressPanel(const EventContent& content) : rows(weaponRows(content)) {
        addEventHeader(*this, "UI/645_11.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        // A weapon that the table or the states lack leaves the whole list out.
        for (const WeaponRow& row : rows) {
            if (!data_Utils_xmlUtils_getGodWeaponById(row.weaponId) || !suppressStateOf(row.weaponId)) return;
        }
        auto& list =
            add<EventRowList>(LIST, static_cast<int>(rows.size()), ROW_PITCH, EventRowList::Hints::FootAlways).at(5, 2);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            Node& box = list.row(static_cast<int>(index));
            boxSpriteT[rows[index].weaponId] = box;
            fillRow(box, rows[index]);
        }
        paidEventsChanged.connect(*this, [this](const EventsEvent& change) {
            if (change.change == EventsChange::Claimed && change.eventId == GODWEAPONSUPPRESS_ID && change.succeeded) {
                redrawRow(change.key);
            }
        });
    }

private:
    void redrawRow(int weaponId) {
        const auto box = boxSpriteT.find(weaponId);
        if (box == boxSpriteT.end() || !box->second) return;
        box->second->removeAllChildren();
        for (const WeaponRow& row : rows) {
            if (row.weaponId == weaponId) return fillRow(*box->second, row);
        }
    }

    void fillRow(Node& box, const WeaponRow& row) {
        const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(row.weaponId);
        const WeaponSuppressState* state = suppressStateOf(row.weaponId);
        if (!weapon || !state) return;
        box.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{box.width() - 4, ROW_PITCH - 4})
            .at(box.width() / 2, ROW_PITCH / 2);
        const std::string title =
            joinWords({weapon->name, commonText("INCENTIVE_13"), state->suppress_count, "/", SUPPRESSIONS_SHOWN});
        box.add<Label>(title, 10, TITLE_YELLOW).anchored(Anchor::Left).at(10, ROW_PITCH - 13).fitted(240);

        const SuppressTally tally = tallyOf(*state);
        auto& bar = box.add<PictureBar>("UI/ui_4_297_1.png", "UI/ui_4_297_3.png", Size{BAR.width * 0.85, BAR.height})
                        .at(10 + BAR.width * 0.85 / 2, ROW_PITCH - 28);
        bar.setFraction(tally.barShare());

        const int boxes = std::min(MOST_BOXES, static_cast<int>(row.rewards.size()));
        for (int position = 1; position <= boxes; ++position) {
            const nlohmann::json& reward = row.rewards[position - 1];
            // The count under a box is shown as the content writes it, which may be text of its own.
            addBox(box, row.weaponId, position, giftStateOf(*state, lenient::number(reward, "id")),
                   lenient::shown(reward, "count"));
        }

        const int weaponId = row.weaponId;
        auto& claim =
            box.add<ClaimButton>([weaponId] { claimGifts(weaponId); }).at(box.width() - 38, ROW_PITCH / 2 - 6);
        if (tally.claimed == ALL_CLAIMED) {
            claim.setLook(ClaimButton::Look::Claimed);
        } else {
            claim.setLook(tally.claimable == 0 ? ClaimButton::Look::Waiting : ClaimButton::Look::Claimable);
        }
    }

    void addBox(Node& row, int weaponId, int position, int state, const std::string& count) {
        constexpr int WAITING = 0, CLAIMABLE = 1, CLAIMED = 2;
        if (state != WAITING && state != CLAIMABLE && state != CLAIMED) return;
        const Point at{20 + (position - 1) * BOX_PITCH, 24};
        const std::string picture = state == CLAIMED ? OPENED_BOX : itemBoxImage.at(position - 1);
        auto& button = row.add<PictureButton>(ButtonArt{picture}, BOX, Button::Callback{}).at(at);
        button.setOnTap([this, weaponId, position, &button] { showRewards(weaponId, position, button); });
        if (auto* face = dynamic_cast<Sprite*>(button.face(Face::Normal))) face->setGrey(state == WAITING);
        const std::string under = state == CLAIMED ? commonText("dailytask.label.got") : count;
        row.add<Label>(under, 8, TEXT_PLAIN).at(at.x, 4).fitted(BOX_PITCH - 2);
    }

    /// The box at a position shows the reward whose id is that position.
    void showRewards(int weaponId, int position, const Node& box) const {
        std::vector<TextRun> lines;
        for (const WeaponRow& weapon : rows) {
            if (weapon.weaponId != weaponId) continue;
            for (const nlohmann::json& reward : weapon.rewards) {
                if (lenient::number(reward, "id") != position) continue;
                for (const EventReward& item : rewardsIn(lenient::member(reward, "items"))) {
                    lines.push_back({rewardLine(item), qualityColor(item.quality)});
                }
            }
        }
        // Centred on the box that was tapped, as far as the screen allows.
        TipLayer& tip = TipLayer::showMsgListTip(lines, {.fontSize = 10});
        tip.anchored(Anchor::Center).at(box.screenBounds().center());
        tip.keepOnScreen();
    }

    static void claimGifts(int weaponId) {
        if (weaponId < 0) return;
        sendEventClaim<Packet_s2c_GodWeaponSuppress_Get_Gift>(GODWEAPONSUPPRESS_ID, weaponId,
                                                              Packet_c2s_GodWeaponSuppress_Get_Gift{weaponId});
    }

    std::vector<WeaponRow> rows;
    std::map<int, Handle<Node>> boxSpriteT;
};

const EventPanelOf<GodWeaponSuppressPanel> panel{GODWEAPONSUPPRESS_ID};

}  // namespace
}  // namespace ink
