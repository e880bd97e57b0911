/*
 * Fills a two-tab window in two steps: a tab is first built with empty labels and disabled claim
 * buttons, then completed when its reply arrives. open() builds the chosen tab and sends its
 * request; the reply comes back through the store's signals, which the constructor ties to
 * showMaterial() and showTasks(). Both tabs share one content node, so widget handles are valid
 * only while their own tab is open, and m_tab tells the show methods whether to touch them. Claims
 * carry an Asker for this window, by which their answers are matched to it.
 */
#include "game/screens/alliance/AllianceTaskLayer.h"

#include <array>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/rewards.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/AllianceStore.h"
#include "game/state/AutoFindWay.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_reward.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double TOP = BaseDialog::contentTop();
constexpr double LEFT = 24, RIGHT = 250;
// The list is 150 high, so about four and a half rows show at once, and further gangs are reached
// by scrolling.
constexpr double ROW_HEIGHT = 33;
constexpr Size LIST{210, 150};
// These are keys into g_goldconfig, not prices; quit() looks the amounts up when it works out the
// cost.
constexpr int EXIT_BASE_PRICE = 314, EXIT_STEP_PRICE = 315;
constexpr Color PALE{255, 255, 215};
// Used both for the exit begun in the store and for the wait on its reply, so that the two run for
// the same span.
constexpr double EXIT_PATIENCE = 3;

Color rankColor(int rank) {
    switch (rank) {
        case 1: return {255, 153, 0};
        case 2: return {255, 204, 0};
        case 3: return {255, 255, 0};
        default: return PALE;
    }
}

// The point given is the left end of the line, not its middle, so that lines of different length
// share one left edge. The label is returned so that the caller can keep it and set its text
// later.
Label& addLine(Node& parent, const std::string& text, Point at, double width, double fontSize = 11,
               Color color = TEXT_PLAIN) {
    return parent.add<Label>(text, fontSize, color).anchored(Anchor::Left).at(at).fitted(width);
}

}  // namespace

void AllianceTaskLayer::show(Tab tab) {
    openScreen<AllianceTaskLayer>(tab);
}

// The signals are connected before open() sends the first request, so that its reply finds its
// listeners in place.
AllianceTaskLayer::AllianceTaskLayer(Tab tab)
    : BaseDialog("", {commonText("alliance.label.material"), commonText("alliance.label.task")},
                 [this](int position) { open(static_cast<Tab>(position)); }) {
    setTag(ALLIANCE_TASK_LAYER_TAG);
    setZOrder(8);
    setTitle(commonText("gang.label.gangAlliance"));
    content = panel().add<Node>(FRAME);
    allianceMaterialChanged.connect(*this, [this] { showMaterial(); });
    allianceTasksChanged.connect(*this, [this] { showTasks(); });
    // A reward answered after its window closed is told nowhere, not in one opened since; one answered after the wait
    // gave up is booked on the window that stayed, and told there no more.
    allianceCommissionTaken.connect(*this, [this](const Asker& asker, bool waitedFor) {
        if (!asker.stillOn(*this)) return;
        if (waitedFor) showTip("common.label.getSuccessed");
        // The button exists on the material tab only; if the player has changed tabs meanwhile,
        // the handle is empty and there is nothing to disable.
        if (commissionButton) commissionButton->setEnabled(false);
    });
    allianceTaskClaimAnswered.connect(*this, [this](const AllianceClaim& claim, bool taken, bool waitedFor) {
        if (!claim.asker.stillOn(*this)) return;
        // A refused claim is forgotten, or a later refresh could take the task for one just
        // received. After a granted one m_claimed is left for showTasks() to use and clear.
        if (!taken) return m_claimed.reset();
        if (waitedFor) showTip("common.label.getSuccessed");
    });
    open(tab);
}

void AllianceTaskLayer::open(Tab tab) {
    // The dialog's tab position is cast to Tab unchecked, so a value that names neither tab is
    // dropped here, before the present content is removed.
    if (tab != Tab::Material && tab != Tab::Tasks) return;
    m_tab = tab;
    selectTab(static_cast<int>(tab));
    // This removes the other tab's widgets too, and with them what its handles point to. m_tab is
    // already set by now, so a late reply for the old tab is ignored.
    content->removeAllChildren();
    if (tab == Tab::Material) {
        // The widgets are built before the request goes out, since showMaterial() writes to them
        // without checking each handle.
        buildMaterial();
        sendAndWait<Packet_s2c_AlliGetMaterial>(Packet_c2s_AlliGetMaterial{});
    } else {
        buildTasks();
        sendAndWait<Packet_s2c_AlliGetTasks>(Packet_c2s_AlliGetTasks{});
    }
}

// Only the headings and tips have their words here. The figures, the flag and the gang rows wait
// for showMaterial(), which may run again on the same widgets.
void AllianceTaskLayer::buildMaterial() {
    Node& tab = *content;
    constexpr double WIDTH = 200;
    flag = tab.add<Node>().at(LEFT + 20, TOP - 26);
    allianceName = addLine(tab, "", {LEFT + 46, TOP - 26}, WIDTH - 46, 13, TEXT_HEADING);
    store = addLine(tab, "", {LEFT, TOP - 56}, WIDTH);
    points = addLine(tab, "", {LEFT, TOP - 72}, WIDTH);
    ratio = addLine(tab, "", {LEFT, TOP - 92}, WIDTH);
    contris = addLine(tab, "", {LEFT, TOP - 108}, WIDTH);
    prestige = addLine(tab, "", {LEFT, TOP - 124}, WIDTH);
    commissionButton = tab.add<TextButton>(
                              commonText("alliance.label.commisionReward"),
                              [this] {
                                  if (claimAllianceCommission(Asker(*this)))
                                      waitFor<Packet_s2c_AlliGetMaterialReward>();
                              },
                              Size{120, 28})
                           .at(LEFT + WIDTH / 2, TOP - 150);
    // Stays disabled until a reply says that the commission may be taken.
    commissionButton->setEnabled(false);
    addLine(tab, commonText("alliance.material.tip0"), {LEFT, TOP - 176}, WIDTH, 10, Color::YELLOW);
    for (int tip = 1; tip <= 5; ++tip) {
        addLine(tab, joinWords({"· ", commonText(fmt::format("alliance.material.tip{}", tip))}),
                {LEFT, TOP - 176 - tip * 13}, WIDTH, 9);
    }

    const double middle = RIGHT + LIST.width / 2;
    tab.add<Label>(commonText("gang.label.allianceList"), 12, TEXT_HEADING).at(middle, TOP - 20).fitted(LIST.width);
    const std::array<std::string, 3> heads{"rank.label.ranking", "estate.gang.title", "alliance.label.contrisMaterial"};
    // The offsets 24, 100 and 178 from the list's left edge are those that addGangRows() uses
    // inside the list; change both together, or the headings leave their columns.
    const std::array<double, 3> columns{RIGHT + 24, RIGHT + 100, RIGHT + 178};
    for (std::size_t at = 0; at < heads.size(); ++at) {
        tab.add<Label>(commonText(heads[at]), 10, Color::YELLOW).at(columns[at], TOP - 40).fitted(64);
    }
    gangList = tab.add<ScrollView>(LIST).at(RIGHT, TOP - 52 - LIST.height);
    // No exit is offered until a material reply of this window has told the earlier exits, which price it; once one
    // has, the tab opened again offers it at once.
    quitButton = tab.add<TextButton>(commonText("gang.label.quite"), [this] { quit(); }).at(middle, 24);
    quitButton->setEnabled(m_exitCount.has_value());
}

// Runs at each change of the stored material, also while the tasks tab is open, when these widgets
// do not exist. A reply with another result than Ok leaves the tab as it was, so it neither clears
// older figures nor enables the exit.
void AllianceTaskLayer::showMaterial() {
    if (m_tab != Tab::Material || !g_alliance.material || g_alliance.material->result != AlliResult::Ok) return;
    const Packet_s2c_AlliGetMaterial& reply = *g_alliance.material;
    // Flags by alliance: the pictures count in another order than the alliances.
    constexpr std::array<const char*, 3> FLAGS{"UI/ui_4_165_3.png", "UI/ui_4_165_1.png", "UI/ui_4_165_2.png"};
    const int alliance = g_leadHero.alliance_id;
    flag->removeAllChildren();
    // The range check guards the index into FLAGS: alliance 3 reads entry 2, while 0 for no
    // alliance would read before the array. Outside the range the flag stays empty.
    if (alliance >= 1 && alliance <= 3) {
        flag->add<DynamicSprite>(FLAGS[alliance - 1]);
        allianceName->setText(numberedText("gang.label.allianceName", alliance));
    }
    store->setText(joinWords({commonText("alliance.label.material"), "：", reply.curItemCount}));
    // This figure is not part of the material reply; it is read from the task info as that stands
    // at this moment.
    points->setText(joinWords({commonText("LEAGUE_63"), "：", g_allianceTaskInfo.leftCount}));
    const ResourceReward commission = allianceCommission(reply.curRatio);
    // The ratio is a fraction and is rounded to whole percent: 0.256 shows as 26%.
    ratio->setText(
        joinWords({commonText("alliance.label.commision"), "：", fmt::format("{:.0f}%", reply.curRatio * 100)}));
    // The factor 1.0 makes the amount a double whatever the field's type, as the f format does not
    // take integers.
    contris->setText(
        joinWords({commonText("alliance.label.contris"), "：", fmt::format("{:.0f}", commission.gangcontris * 1.0)}));
    prestige->setText(
        joinWords({commonText("common.label.prestige"), "：", fmt::format("{:.0f}", commission.prestige * 1.0)}));
    commissionButton->setEnabled(reply.isAllow == 1);
    addGangRows(reply.gangs);
    // Keeping the count is what unlocks quit(). It outlives the tab's widgets, so buildMaterial()
    // can enable the exit button from it when the tab is opened again.
    m_exitCount = reply.exitTimes;
    quitButton->setEnabled(true);
}

// The rank is the gang's place in the reply; nothing is sorted here, so the order received is the
// order shown.
void AllianceTaskLayer::addGangRows(const std::vector<AlliGangMaterial>& gangs) {
    Node& rows = gangList->content();
    rows.removeAllChildren();
    // The content is never lower than the list, so that a few rows start at the top and not at the
    // bottom. Three gangs need 99 but get 150, which puts the first row's middle at 150 - 16.5 =
    // 133.5; ten gangs get 330.
    const double height = std::max(LIST.height, ROW_HEIGHT * static_cast<double>(gangs.size()));
    gangList->setContentSize({LIST.width, height});
    for (std::size_t at = 0; at < gangs.size(); ++at) {
        const int rank = static_cast<int>(at) + 1;
        const double y = height - ROW_HEIGHT * (static_cast<double>(at) + 0.5);
        const char* back = rank % 2 == 1 ? "UI/ui_13_428_3.png" : "UI/ui_13_428_2.png";
        rows.add<DynamicScale9Sprite>(back, Size{LIST.width, ROW_HEIGHT - 2}).at(LIST.width / 2, y);
        const Color color = rankColor(rank);
        rows.add<Label>(std::to_string(rank), 11, color).at(24, y);
        rows.add<Label>(gangs[at].gangName, 11, color).at(100, y).fitted(90);
        rows.add<Label>(std::to_string(gangs[at].robCount), 11, color).at(178, y).fitted(60);
    }
    gangList->scrollToStart();
}

void AllianceTaskLayer::buildTasks() {
    Node& tab = *content;
    // The task's number sets both its place and its index in the arrays: 1 goes to TOP - 60 and
    // entry 0, 2 to TOP - 166 and entry 1.
    for (AllianceTask task : {AllianceTask::Material, AllianceTask::Enemies}) {
        const int id = static_cast<int>(task);
        const AllianceTaskConfig* config = g_leagueConfig->tasks.taskList.find(id);
        // A task without a config entry gets no box, and its handles stay empty; showTasks() skips
        // it for the same reason.
        if (!config) continue;
        auto& box = tab.add<DynamicScale9Sprite>("UI/ui_13_428_2.png", Size{430, 96})
                        .at(FRAME.width / 2, TOP - 60 - (id - 1) * 106);
        box.add<DynamicSprite>(id == 1 ? "UI/ui_13_434.jpg" : "UI/ui_13_433.jpg").at(44, 48);
        addLine(box, config->name, {94, 78}, 220, 12, TEXT_HEADING);
        descriptions[id - 1] = addLine(box, "", {94, 58}, 220, 10);
        double x = 110;
        const ResourceReward& reward = g_rewardConfig.at(config->reward);
        const std::array<std::pair<int, double>, 5> amounts{std::pair{1180004, reward.money},
                                                            {1180136, reward.xiuwei * 1.0},
                                                            {1180001, reward.exp * 1.0},
                                                            {1180003, reward.gold},
                                                            {1180065, reward.prestige * 1.0}};
        for (const auto& [icon, amount] : amounts) {
            // Amounts of zero are left out without a gap, because x moves on only after an icon is
            // drawn. A reward of money and gold alone stands at 110 and 153.
            if (amount <= 0) continue;
            box.add<ItemIcon>(icon, 0).at(x, 30).scaled(0.7);
            box.add<Label>(formatWhole(amount), 9).at(x, 10).fitted(42);
            x += 43;
        }
        auto& receive = box.add<TextButton>(commonText("alliance.label.receive"),
                                            [this, task] {
                                                // The task is remembered only once the claim has
                                                // been accepted for sending, so a rejected press
                                                // does not replace the one still awaiting its
                                                // answer.
                                                if (!claimAllianceTask(task, Asker(*this))) return;
                                                m_claimed = task;
                                                waitFor<Packet_s2c_AlliGetReward>();
                                            })
                            .at(370, 40);
        receive.setEnabled(false);
        receiveButtons[id - 1] = receive;
        // The mark sits on the same spot as the button; showTasks() shows one of the two according
        // to the progress.
        auto& mark = box.add<Label>(commonText("alliance.label.received"), 13, Color::GREEN).at(370, 40);
        mark.setVisible(false);
        receivedMarks[id - 1] = mark;
    }
}

void AllianceTaskLayer::showTasks() {
    if (m_tab != Tab::Tasks) return;
    for (AllianceTask task : {AllianceTask::Material, AllianceTask::Enemies}) {
        const int id = static_cast<int>(task);
        const AllianceTaskConfig* config = g_leagueConfig->tasks.taskList.find(id);
        if (!config || !descriptions[id - 1]) continue;
        // A negative progress stands for a reward already received; from zero up it is the count
        // reached so far.
        const int progress = allianceTaskProgress(task);
        // A reward just received swaps the button for the mark; the line keeps the progress that it told.
        const bool justClaimed = progress < 0 && m_claimed == task;
        // Cleared at once, so that the line is held back for this one refresh and the next one
        // writes it again.
        if (justClaimed) m_claimed.reset();
        if (!justClaimed) descriptions[id - 1]->setText(allianceTaskText(*config, progress));
        receiveButtons[id - 1]->setVisible(progress >= 0);
        // With a count of 10, a progress of 9 leaves the button visible but disabled, and 10
        // enables it.
        receiveButtons[id - 1]->setEnabled(progress >= config->count);
        receivedMarks[id - 1]->setVisible(progress < 0);
    }
}

void AllianceTaskLayer::quit() {
    // A gang member gets only the tip; the exit is open to a role without a gang.
    if (g_leadHero.iGangId != 0) return showTip("gang.tip.quite1");
    // Without a material reply the earlier exits are unknown, and so is the price.
    if (!m_exitCount) return;
    const double cost =
        calcAlliExitCost(*m_exitCount, g_goldconfig.at(EXIT_BASE_PRICE), g_goldconfig.at(EXIT_STEP_PRICE));
    // The cost is captured by value, so the check after the confirmation uses the very price that
    // the question named. The callback holds an Asker and not the window itself, so it does not
    // touch the window's members.
    confirm(commonText("gang.tip.quite", "", formatWhole(cost)),
            [cost, window = Asker(*this)] {
                // The purse is checked on confirming, not before asking, since it may change while
                // the question is open.
                if (!canAfford(cost)) return;
                // If the store does not let the exit begin, no request is sent.
                if (!g_alliance.exit.begin(window, EXIT_PATIENCE)) return;
                sendAndWait<Packet_s2c_AlliExit>(Packet_c2s_AlliExit{}, {.timeout = EXIT_PATIENCE});
            },
            {commonText("common.text.yes"), commonText("common.label.no")});
}

namespace {

const ListedScreen<AllianceTaskLayer> listed;

}  // namespace
}  // namespace ink
