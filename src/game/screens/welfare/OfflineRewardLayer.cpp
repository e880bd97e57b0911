/*
 * Shows the pending offline reward as one column per configured option, each with its amounts, a
 * claim button and its VIP terms. The state flows from the store through `show` into the
 * constructor, which works out each column's texts once, while it builds. A tap only sends the
 * option's number; the window stays open until the grant is signalled, and that signal closes it.
 */
#include "game/screens/welfare/OfflineRewardLayer.h"

#include "game/formulas/Colors.h"
#include "game/formulas/OfflineReward.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/rewards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_offlineReward.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{440, 270};
constexpr Size COLUMN{134, 202};
constexpr double MIDDLE = COLUMN.width / 2;
/// Add the option's number.
constexpr int OFFLINE_REWARD_PRICES = 499;

using Line = std::vector<TextRun>;

// The multiple applies to experience and money alone at this point: a base of 1500 with a multiple
// of 2 is listed as 3000. The item counts are printed just as `offlineRewardItems` returns them.
std::vector<Line> linesOf(const OfflineRewardChoice& choice, const OfflineRewardState& absence) {
    const auto amount = [&choice](std::string_view nameKey, double base) {
        return Line{{joinWords({commonText(nameKey), ": ", formatWhole(base * choice.multiple)}), TEXT_PLAIN}};
    };
    const OfflineGain gain = calOfflineRewardExpAndMoney(absence.id, absence.lvl);
    std::vector<Line> lines{amount("common.label.exp", gain.exp), amount("common.label.money", gain.money)};
    for (const ItemReward& reward : offlineRewardItems(choice, absence.id)) {
        const ItemConfig* item = g_items.find(reward.id);
        // Without a table entry there is neither a name nor a quality colour, so the item gets no
        // line.
        if (!item) continue;
        // Written as the amounts above are, though the name keeps a colour of its own.
        std::vector<std::string> pieces{item->itemName, ": ", std::to_string(reward.count)};
        spaceWords(pieces);
        lines.push_back({{pieces[0], qualityColor(item->quality)}, {pieces[1] + pieces[2], TEXT_PLAIN}});
    }
    return lines;
}

bool isAllowed(const OfflineRewardChoice& choice) {
    return g_leadHero.vip_level >= choice.vipLvl;
}

// The order of the tests matters. A player below the required level reads which level is needed,
// and no price. An option with a `vipLvl` of 0 has no terms and gets an empty text. For the rest
// the price is looked up by option, so option 2 reads entry 499 + 2 = 501.
std::string termsOf(int option, const OfflineRewardChoice& choice) {
    if (!isAllowed(choice)) return commonText("OFFLINE_REWARD_5", choice.vipLvl);
    if (choice.vipLvl == 0) return {};
    return commonText("OFFLINE_REWARD_6", formatWhole(g_goldconfig.at(OFFLINE_REWARD_PRICES + option)));
}

void addOption(Node& row, int option, const OfflineRewardChoice& choice, const OfflineRewardState& absence,
               const Asker& claimer) {
    Node& column = row.add<DynamicScale9Sprite>("UI/ui_13_13.png", COLUMN);
    column.add<Label>(numberedText("OFFLINE_REWARD_", option), 13, TEXT_HEADING).at(MIDDLE, 186).fitted(120);
    column.add<DynamicSprite>("UI/ui_13_12.png").sized(120, 1).at(MIDDLE, 173);

    double y = 160;
    // The lines run down from 160 in steps of 18, so the third one sits at 124.
    for (const Line& line : linesOf(choice, absence)) {
        column.add<Label>(line, 10).anchored(Anchor::Left).at(10, y).fitted(COLUMN.width - 18);
        y -= 18;
    }

    // Both values are captured by copy because the button keeps this callback long after
    // `addOption` has returned. If `begin` turns the claim down, no packet is sent.
    const auto claim = [option, claimer] {
        if (!offlineRewardClaims.begin(claimer)) return;
        sendAndWait<Packet_S2C_GetOfflineRewardResult>(Packet_C2S_GetOfflineReward{static_cast<std::int16_t>(option)});
    };
    column.add<TextButton>(commonText("OFFLINE_REWARD_4"), claim).at(MIDDLE, 37).setEnabled(isAllowed(choice));
    column.add<Label>(termsOf(option, choice), 10, Color::YELLOW).at(MIDDLE, 14).fitted(120);
}

}  // namespace

const ListedScreen<OfflineRewardLayer> listed;

void OfflineRewardLayer::show() {
    if (allRewards.offlineRewards) openScreen<OfflineRewardLayer>(*allRewards.offlineRewards);
}

OfflineRewardLayer::OfflineRewardLayer(const OfflineRewardState& absence) : Dialog(FRAME, "UI/ui_13_14.png") {
    setTitlePicture("UI/553.png");
    Node& columns = panel().add();
    for (const auto& [option, choice] : g_offlineReward->offlineReward)
        addOption(columns, option, choice, absence, Asker(*this));
    // The columns were added without positions, so they can be arranged only once the loop has
    // added them all.
    arrangeInRow(columns, {FRAME.width / 2, 136}, 5);
    panel().add<Label>(commonText("OFFLINE_REWARD_7"), 10, TEXT_DESCRIPTION).at(FRAME.width / 2, 22).fitted(400);
    // A grant closes the screen, also one opened again after the claim's wait ran out: it offers the same reward, which
    // is taken now, and any option tapped there would only be refused.
    offlineRewardGranted.connect(*this, [] { closeScreen<OfflineRewardLayer>(); });
}

}  // namespace ink
