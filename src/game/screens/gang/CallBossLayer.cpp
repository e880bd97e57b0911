/*
 * Shows a gang's bosses with their scores, lets members contribute money or gold to the chosen
 * one, and lets a full one be called. The path starts at awaitInfo, which sends the request; the
 * reply opens the panel, and the constructor builds its rows from gangBossInfo. A tap goes through
 * selectBossItem, which sets chosen and has refresh redraw the right side. Contributions and calls
 * only send requests: new scores come back through gangChanged and are read from the store again.
 * Rows, chosen and rulesOf share one index, which counts from 1 in gangBossInfo->boss.
 */
#include "game/screens/gang/CallBossLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangMembers.h"
#include "game/formulas/gangRules.h"
#include "game/state/GangChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// Going to this destination sends the request and not the player: the panel itself opens later,
// from the handler below.
const Entrance toBossCall{Destination::GangBossCall, GangBossLayer::awaitInfo};
const UnlistedScreen<CallBossLayer> unlisted{"opens on the gang station, when the bosses' scores arrive",
                                             [] { openScreen<CallBossLayer>(); }};

/// The reply to the panel's own request opens it; one that nobody asked for opens nothing, nor one that comes after the
/// player gave up waiting and left the map that asked. The second answer to a request asked again after the wait gave
/// up finds the panel that the first opened, which redraws its boss from the store.
const int opens = (gangBossInfoAnswered.connect(Owner::forever(),
                                                [](const Asker& asked) {
                                                    if (asked.stillOn(runningScene()) && !findOpen<CallBossLayer>())
                                                        openScreen<CallBossLayer>();
                                                }),
                   0);

constexpr Size PANEL{440, 290};
constexpr Size ROW{150, 48};
// Rows are 48 high, so a step of 50 leaves a gap of 2 between neighbours.
constexpr double ROW_STEP = 50;
/// The list reaches this far below its last row.
constexpr double LIST_SLACK = 100;
// The height comes to 4 * 50 + 20 = 220, four whole steps and a little room.
constexpr Size LIST{ROW.width, 4 * ROW_STEP + 20};
constexpr double RIGHT_MIDDLE = 306;
constexpr double TEXT_WIDTH = 250;
// The three buttons share this place, which works because refresh never shows more than one of
// them.
constexpr Point BUTTON_AT{RIGHT_MIDDLE, 26};
constexpr int MONEY = 1, GOLD = 2;

// Each pair is a boss id and the number in its picture's file name. A boss added to the game needs
// a pair here, or bossHead gives 0 for it.
constexpr std::pair<int, int> HEADS[] = {
    {61201, 1030166}, {61202, 1030107}, {61203, 1030188}, {61204, 1030189}, {61205, 1030179}, {61206, 1030167},
    {61207, 1030185}, {61208, 1030071}, {61209, 1030237}, {61210, 1030238}, {61211, 1030171}, {61212, 1030206},
    {61213, 1030106}, {61214, 1030018}, {61215, 1030013}, {61216, 1030280},
};

std::string contributionsLeftText() {
    return joinWords({commonText("callboss.label.xiubuTimes"), std::to_string(moneyBossContributionsLeft())});
}

}  // namespace

void GangBossLayer::awaitInfo() {
    // The busy indicator starts only if the request reports success. The running scene goes along
    // as the asker, so that the reply can be matched with the map it was asked from.
    if (requestGangBossInfo(Asker(runningScene()))) waitFor<Packet_s2c_GangBossInfo>();
}

int CallBossLayer::bossHead(int bossId) {
    for (const auto& [boss, head] : HEADS) {
        if (boss == bossId) return head;
    }
    return 0;
}

// The order matters: selectBossItem at the end runs refresh, which writes to the portrait, the
// labels and the buttons without checking them, so they must all exist by then.
CallBossLayer::CallBossLayer() : bosses(callableGangBosses()) {
    setTag(CALL_BOSS_LAYER_TAG);
    // The destructor takes this back, so the counter holds the number of these panels alive.
    ++gangBossPanelsShown;
    dimBackground();
    Node& panel = add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, PANEL).at(SCREEN.width / 2, SCREEN.height / 2);
    panel.add<CloseButton>([this] { close(); }).at(PANEL.width - 14, PANEL.height - 14);

    list = panel.add<ScrollView>(LIST).at(14, PANEL.height - 20 - LIST.height);
    // Without any info in the store the list is simply empty: no row is built, nothing is chosen
    // and the three buttons stay hidden.
    const std::vector<GangBossScore> shown = gangBossInfo ? gangBossInfo->boss : std::vector<GangBossScore>{};
    int rowsShown = 0;
    // The rows are placed from the top down, and the top depends on the content's height, so they
    // are counted before the first is placed.
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const CallableBoss* rules = findCallableBoss(bosses, shown[at].boss_id);
        if (rules && g_leadHero.level >= rules->need_level) ++rowsShown;
    }
    // Six rows give 6 * 50 + 100 = 400. The first row is then centred at 375 and the sixth at 125,
    // which leaves the slack of 100 below its step.
    const double height = rowsShown * ROW_STEP + LIST_SLACK;
    list->setContentSize({LIST.width, height});
    // The rows follow one another: a boss out of the lead hero's reach leaves no gap, and so no row of a later boss
    // falls below the list, whose height counts the shown rows only.
    double y = height - ROW_STEP / 2;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const CallableBoss* rules = findCallableBoss(bosses, shown[at].boss_id);
        // This must remain the exact opposite of the counting test above, or the height would no
        // longer fit the rows.
        if (!rules || g_leadHero.level < rules->need_level) continue;
        // The index is the boss's place in the stored list and not on the screen. If the second
        // boss is skipped, the third stands in the second row but keeps index 3, which rulesOf
        // needs to find it again.
        addRow(static_cast<int>(at) + 1, shown[at], *rules, y);
        y -= ROW_STEP;
    }
    // Four rows are in sight at once: the arrows tell the player that more bosses lie beyond, and not the empty room
    // under the last one, which four bosses leave hidden too.
    addScrollHints(*list, ROW.height, SCROLL_ARROW, HintsStart::AtOnce, LIST_SLACK);

    // An empty holder: refresh fills it with the two pictures of the chosen boss.
    portrait = panel.add<Node>();
    costText = panel
                   .add<Label>(commonText("callboss.label.costMoney", g_openedCopyConfig->config.money_call_price,
                                          calcCallBossScore(MONEY, g_leadHero.level)),
                               10, Color::YELLOW)
                   .at(RIGHT_MIDDLE, 138)
                   .fitted(TEXT_WIDTH);
    // The money contributions left stand on the panel whether or not a boss is shown to choose.
    timesText = panel.add<Label>(contributionsLeftText(), 10, TEXT_PLAIN).at(RIGHT_MIDDLE, 122).fitted(TEXT_WIDTH);
    panel.add<Label>(joinWords({"BOSS", uncapitalized(commonText("callboss.label.calltip"))}), 10, TEXT_HEADING)
        .at(RIGHT_MIDDLE, 106)
        .fitted(TEXT_WIDTH);
    double tipY = 90;
    for (const char* tip :
         {"callboss.label.tip1", "callboss.label.tip2", "callboss.label.tip3", "callboss.label.tip4"}) {
        panel.add<Label>(commonText(tip), 9, TEXT_PLAIN)
            .anchored(Anchor::Left)
            .at(RIGHT_MIDDLE - TEXT_WIDTH / 2, tipY)
            .fitted(TEXT_WIDTH);
        tipY -= 13;
    }
    callButton = panel.add<TextButton>(commonText("callboss.label.call"), [this] { callBoss(); }).at(BUTTON_AT);
    moneyButton = panel
                      .add<TextButton>(commonText("callboss.label.xiubu"),
                                       [this] {
                                           // The boss is looked up at the tap and not when the
                                           // button is built, so the contribution goes to the boss
                                           // chosen at that moment.
                                           if (const CallableBoss* rules = chosen ? rulesOf(*chosen) : nullptr;
                                               rules && contributeToGangBoss(rules->id)) {
                                               waitFor<Packet_s2c_GangBossScore>();
                                           }
                                       })
                      .at(BUTTON_AT);
    goldButton = panel
                     .add<TextButton>(
                         commonText("callboss.label.goldXiubu"), [this] { contributeGold(); }, Size{84, 24})
                     .at(BUTTON_AT);
    // With no boss chosen refresh returns early, so the buttons must start out hidden.
    for (Button* button : {callButton.get(), moneyButton.get(), goldButton.get()}) button->setVisible(false);

    gangChanged.connect(*this, [this](const GangChange& change) {
        if (change.kind != GangChange::Kind::Boss) return;
        // Every row is redrawn, and then the right side. The rows themselves stay those that the
        // constructor built.
        for (const auto& [index, row] : rows) refreshRow(index);
        refresh();
    });
    // A summons asked from a panel closed since leaves this one open.
    gangBossCalled.connect(*this, [this](int, const Asker& asker) {
        if (asker.stillOn(*this)) close();
    });

    // The first boss shown, which is the first configured unless its level is out of reach.
    if (!rows.empty()) selectBossItem(rows.begin()->first);
}

CallBossLayer::~CallBossLayer() {
    --gangBossPanelsShown;
}

void CallBossLayer::addRow(int index, const GangBossScore& boss, const CallableBoss& rules, double y) {
    auto& row = list->content().add<Button>(ROW, [this, index] { selectBossItem(index); });
    row.at(ROW.width / 2, y);
    // The entry is filled through this reference, which stays valid as later rows are added
    // because a std::map does not move its elements.
    BossRow& kept = rows[index];
    kept.background = &row.add<DynamicScale9Sprite>("UI/ui_7_103_1.png", ROW).at(ROW.width / 2, ROW.height / 2);
    row.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", bossHead(boss.boss_id)))
        .sized(36, 36)
        .at(24, ROW.height / 2);
    row.add<Label>(rules.name, 10, TEXT_HEADING).anchored(Anchor::Left).at(48, 32).fitted(ROW.width - 54);
    kept.row = &row;
    kept.score = &row.add<Label>("", 9, TEXT_PLAIN).anchored(Anchor::Left).at(48, 14).fitted(ROW.width - 54);
    // This comes last, since refreshRow finds the row and its score label through the entry filled
    // above.
    refreshRow(index);
}

// Gives null when there is no info, when the index lies outside 1 to the number of bosses, or when
// the boss is not among the callable ones. A result other than null therefore also proves that
// boss[index - 1] exists, and refreshRow and refresh rely on that.
const CallableBoss* CallBossLayer::rulesOf(int index) const {
    if (!gangBossInfo || index < 1 || index > std::ssize(gangBossInfo->boss)) return nullptr;
    return findCallableBoss(bosses, gangBossInfo->boss[index - 1].boss_id);
}

void CallBossLayer::refreshRow(int index) {
    const auto kept = rows.find(index);
    const CallableBoss* rules = rulesOf(index);
    if (kept == rows.end() || !rules || !kept->second.row) return;
    const int score = gangBossInfo->boss[index - 1].score;
    kept->second.score->setText(fmt::format("{}/{}", score, rules->need_score));
    // The handle keeps the glow single: a full row is refreshed many times, and without this test
    // each refresh would lay another glow over the last.
    if (score >= rules->need_score && !kept->second.fullEffect) {
        kept->second.fullEffect =
            // The glow is a frame: it goes round the whole row, whatever its own size.
            &kept->second.row->add<DynamicActionSprite>("Effect/1320081", 0.1)
                 .sized(ROW)
                 .at(ROW.width / 2, ROW.height / 2);
    }
}

void CallBossLayer::selectBossItem(int index) {
    // A boss that got no row, being out of the lead hero's reach, cannot be chosen either, and the
    // earlier choice stands.
    if (!rows.contains(index)) return;
    chosen = index;
    for (auto& [at, row] : rows) {
        if (!row.row) continue;
        // The background is replaced and not recoloured, on all rows alike, so the row chosen
        // before loses its highlight in the same pass.
        if (row.background) row.background->removeFromParent();
        row.background =
            &row.row->add<DynamicScale9Sprite>(at == index ? "UI/ui_7_103_2.png" : "UI/ui_7_103_1.png", ROW)
                 .at(ROW.width / 2, ROW.height / 2);
        // The new background is added after the head and the labels, and would cover them without
        // an order below theirs.
        row.background->setZOrder(-1);
    }
    refresh();
}

// Shows one button for the chosen boss: the call when its score is full, otherwise money while
// money contributions are left, and gold once they are used up. With a full score of 100, a boss
// at 100 offers the call, and one at 99 offers money or gold.
void CallBossLayer::refresh() {
    const CallableBoss* rules = chosen ? rulesOf(*chosen) : nullptr;
    if (!rules) return;
    const int score = gangBossInfo->boss[*chosen - 1].score;
    const int used = gangBossInfo->used_times;
    const bool full = score >= rules->need_score;
    callButton->setVisible(full);
    moneyButton->setVisible(!full && used < MONEY_BOSS_CONTRIBUTIONS);
    goldButton->setVisible(!full && used >= MONEY_BOSS_CONTRIBUTIONS);
    // For a full boss neither branch runs, and the cost line keeps its last text.
    if (!full && used < MONEY_BOSS_CONTRIBUTIONS) {
        costText->setText(commonText("callboss.label.costMoney", g_openedCopyConfig->config.money_call_price,
                                     calcCallBossScore(MONEY, g_leadHero.level)));
    } else if (!full) {
        costText->setText(commonText("callboss.label.costGold",
                                     formatWhole(g_goldconfig.at(GOLD_BOSS_CONTRIBUTION_PRICE)),
                                     calcCallBossScore(GOLD, g_leadHero.level)));
    }
    // The old pictures go first, or those of each boss looked at would pile up in the holder.
    portrait->removeAllChildren();
    portrait->add<DynamicSprite>(fmt::format("TaskHead/{}.png", bossHead(rules->id))).scaled(0.8).at(214, 212);
    portrait->add<DynamicSprite>(fmt::format("CallBoss/{}.png", rules->id)).scaled(0.8).at(350, 206);
    timesText->setText(contributionsLeftText());
    refreshRow(*chosen);
}

void CallBossLayer::callBoss() {
    const CallableBoss* rules = chosen ? rulesOf(*chosen) : nullptr;
    if (!rules) return;
    // The position is checked before anything is sent, so a member who may not call gets the tip
    // and no wait begins.
    if (!callsGangBoss(g_leadHero.gang_position)) return showTip("callboss.label.cannotCall");
    // Passing this panel as the asker lets the gangBossCalled handler close it for its own call
    // only.
    if (callGangBoss(rules->id, Asker(*this))) waitFor<Packet_s2c_GangBossCall>();
}

void CallBossLayer::contributeGold() {
    const CallableBoss* rules = chosen ? rulesOf(*chosen) : nullptr;
    if (!rules) return;
    // The price is read once and copied into the answer, so the question and the purse check use
    // the same figure.
    const double price = g_goldconfig.at(GOLD_BOSS_CONTRIBUTION_PRICE);
    confirmPrice(*this, g_goldXiuBu, goldQuestion(price, {{commonText("callboss.label.xiubuIng"), Color::WHITE}}),
                 [bossId = rules->id, price] {
                     // The purse is checked after the player agrees, against what it holds at that
                     // moment.
                     if (!canAfford(price)) return;
                     if (contributeToGangBoss(bossId)) waitFor<Packet_s2c_GangBossScore>();
                 });
}

}  // namespace ink
