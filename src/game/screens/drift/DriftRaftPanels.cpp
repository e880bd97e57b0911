// The panels around the raft: the purse, the distance, the team ranked by score, the reports of the player's fights,
// the countdowns, the paid buttons, the auto-fight box and the side menu with the exit.
#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/ReportRequest.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkScissorLayer.h"

namespace ink {
namespace {

constexpr Color PURSE{255, 255, 204};
constexpr Size TEAM_SMALL{160, 82}, TEAM_LARGE{160, 189}, MEMBER{151, 48.5};
constexpr Size REPORTS{138, 47}, REPORT_VIEW{130, 44}, COOL_DOWNS{138, 35}, WORD_PLATE{40, 12};
/// The height of the report list while it holds one or two lines.
constexpr double REPORT_LEAST_HEIGHT = 50;
/// The team panel's left edge.
constexpr double TEAM_LEFT = 4;
constexpr double MENU_SECONDS = 0.3;
/// The side menu's toggle keeps this far from the window's bottom-right corner.
constexpr double OFFSET_X = 10, OFFSET_Y = 10;
constexpr double PANEL_RIGHT = 476, PANEL_TOP = 316;

/// The middle of the j-th member's row in the larger panel, from 1: the row's foot stands at 187 - 53 j.
double memberY(int place) {
    return TEAM_LARGE.height - 2 - 53 * place + MEMBER.height / 2;
}

std::string headOf(int heroId) {
    return fmt::format("HeroHeads/{}.png", roleHeadPicture(heroId));
}

/// A member's row: its place, head, name, level and kill score.
Node& addMemberNode(Node& parent, const DriftWarMember& member, int place, int score) {
    const bool own = member.member.role_id == g_leadHero.roleid;
    auto& node = parent.add<DynamicSprite>(own ? "UI/ui_13_264_2.png" : "UI/ui_13_264_1.png")
                     .sized(MEMBER)
                     .anchored(Anchor::Left);
    constexpr Size HEAD_FRAME{48.5, 46}, BADGE{23.5, 24.5};
    constexpr double HEAD_X = 2 + HEAD_FRAME.width / 2, TEXT_X = 4 + HEAD_FRAME.width;
    node.add<DynamicSprite>("UI/ui_4_115.png").sized(HEAD_FRAME).at(HEAD_X, MEMBER.height / 2);
    node.add<DynamicSprite>(headOf(member.member.hero_id)).sized(38, 38).at(HEAD_X, MEMBER.height / 2);
    auto& badge = node.add<DynamicSprite>("UI/ui_4_114.png")
                      .sized(BADGE)
                      .at(BADGE.width / 2 - 2, MEMBER.height - BADGE.height / 2 + 2);
    badge.add<DynamicSprite>(fmt::format("UI/189_{}.png", std::clamp(place, 1, 3))).at(BADGE.center());
    node.add<Label>(member.member.name, 11).anchored(Anchor::Left).at(TEXT_X, 36).fitted(112 - TEXT_X);
    node.add<Label>(fmt::format("LV.{}", member.member.level), 10, Color::YELLOW).anchored(Anchor::Left).at(114, 36);
    node.add<Label>(joinWords({commonText("drift.label.killScore"), std::to_string(score)}), 10, Color::GREEN)
        .anchored(Anchor::Left)
        .at(TEXT_X, 14)
        .fitted(MEMBER.width - TEXT_X - 4);
    return node;
}

}  // namespace

void DriftFightLayer::addCurrencyBar() {
    add<DynamicSprite>("UI/ui_4_1.png").sized(14, 14).at(12, 308);
    moneyLabel = add<Label>(formatWhole(g_leadHero.money), 9, PURSE).anchored(Anchor::Left).at(22, 308);
    add<DynamicSprite>("UI/ui_4_2.png").sized(14, 14).at(88, 308);
    goldLabel = add<Label>(formatWhole(g_leadHero.golds), 9, PURSE).anchored(Anchor::Left).at(98, 308);
    roleValueChanged.connect(*this, [this](RoleValue) {
        moneyLabel->setText(formatWhole(g_leadHero.money));
        const std::string gold = formatWhole(g_leadHero.golds);
        if (goldLabel->text() == gold) return;
        // The gold flashes red and white, and only then shows the sum that the role holds by then.
        goldLabel->stopAllActions();
        goldLabel->run(createRefreshBenifitAction([label = goldLabel] {
            if (!label) return;
            label->setText(formatWhole(g_leadHero.golds));
            label->setColor(PURSE);
        }));
    });
}

void DriftFightLayer::addTitle() {
    auto& title = add<DynamicSprite>("UI/190.png").sized(162.5, 34.5).at(SCREEN.width / 2, 300);
    title.add<DynamicSprite>("UI/191.png").anchored(Anchor::Right).at(92, 17);
    distanceNumber = title
                         .add<PictureNumber>(NumberPictures{.prefix = "UI/011_",
                                                            .naming = NumberPictures::Naming::TwoDigits,
                                                            .digitWidth = 17,
                                                            .leastDigits = 2},
                                             distance)
                         .at(98, 17);
    auto& score = add<DynamicSprite>("UI/148.png").sized(67.5, 12.5).anchored(Anchor::Left).at(SCREEN.width / 2, 270);
    add<DynamicSprite>("UI/149.png").anchored(Anchor::Right).at(SCREEN.width / 2 - 2, 270);
    // Digits "UI/083_1.png" to "UI/083_9.png", and "UI/083_10.png" for a 0, side by side at their own width.
    killScoreNumber = score.add<PictureNumber>(NumberPictures{.prefix = "UI/083_", .digitWidth = 8}).at(4, 6.25);
}

/// The smaller panel shows the player's own row; the larger, opened by its button, every member's.
void DriftFightLayer::addTeamPanel() {
    collapsedTeam =
        add<DynamicScale9Sprite>("UI/ui_13_265.png", TEAM_SMALL).anchored(Anchor::TopLeft).at(TEAM_LEFT, 298);
    expandedTeam =
        add<DynamicScale9Sprite>("UI/ui_13_265.png", TEAM_LARGE).anchored(Anchor::TopLeft).at(TEAM_LEFT, 298);
    expandedTeam->setVisible(false);
    const auto swap = [this](bool open) {
        collapsedTeam->setVisible(!open);
        openTeamButton->setVisible(!open);
        expandedTeam->setVisible(open);
        closeTeamButton->setVisible(open);
    };
    openTeamButton = add<PictureButton>(ButtonArt{"UI/ui_7_60_1.png", "UI/ui_7_60_2.png"}, Size{24, 24}, [swap] {
                         swap(true);
                     }).at(84, 298 - TEAM_SMALL.height - 8);
    closeTeamButton = add<PictureButton>(ButtonArt{"UI/ui_7_61_1.png", "UI/ui_7_61_2.png"}, Size{24, 24}, [swap] {
                          swap(false);
                      }).at(84, 298 - TEAM_LARGE.height - 8);
    closeTeamButton->setVisible(false);
}

/// The members in the order of their kill scores, renumbered; the player's own row in the smaller panel.
void DriftFightLayer::refreshTeamPanel() {
    collapsedTeam->removeAllChildren();
    expandedTeam->removeAllChildren();
    const std::vector<DriftWarMember> ranked = rankedDriftMembers();
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        const DriftWarMember& member = ranked[index];
        const int place = static_cast<int>(index) + 1;
        const int score = driftKillScore(member.member.role_id);
        addMemberNode(*expandedTeam, member, place, score).at(4.5, memberY(place));
        if (member.member.role_id == g_leadHero.roleid) {
            addMemberNode(*collapsedTeam, member, place, score).at(4.5, TEAM_SMALL.height / 2);
        }
    }
}

/// The reports of the player's fights, newest at the foot; each with a link that replays it.
void DriftFightLayer::addReportPanel() {
    auto& panel =
        add<DynamicScale9Sprite>("UI/ui_13_266.png", REPORTS).anchored(Anchor::TopRight).at(PANEL_RIGHT, PANEL_TOP);
    panel.setOpacity(150);
    reportList = panel.add<ScrollView>(REPORT_VIEW).at(4, 1.5);
}

void DriftFightLayer::refreshReports() {
    const std::vector<DriftReportLine>& lines = driftRun->reports;
    if (reportsShown == lines.size()) return;
    reportsShown = lines.size();
    Node& content = reportList->content();
    content.removeAllChildren();
    // The first two lines stand in a list of 50, a little taller than its view; from the third on the list grows with
    // its lines, as one of 50 would leave the third line and its replay link under the foot, out of reach until a
    // fourth came.
    const double height = lines.size() < 3 ? REPORT_LEAST_HEIGHT : 12 + 20.0 * static_cast<double>(lines.size());
    reportList->setContentSize({REPORT_VIEW.width, height});
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const DriftReportLine& line = lines[index];
        // Each line 12 under the one before's foot, its replay link 10 under it.
        const double y = height - 12 - 20 * static_cast<double>(index);
        std::string head = "drift.label.report4", tail = "drift.label.report5";
        if (line.battle_result == DriftBattleResult::BothFell)
            head = "drift.label.report1", tail = "drift.label.report2";
        if (line.battle_result == DriftBattleResult::NpcFell) head = "drift.label.report3", tail.clear();
        std::vector<TextRun> runs{{commonText(head), Color::WHITE}, {line.npcName, Color::GREEN}};
        if (!tail.empty()) runs.push_back({commonText(tail), Color::WHITE});
        content.add<Label>(runs, 9).anchored(Anchor::Left).at(3, y).fitted(REPORT_VIEW.width - 6);
        const ReportID id = line.report_id;
        content
            .add<WordButton>(inBrackets(commonText("drift.label.report")), 8, Color::YELLOW,
                             [this, id] {
                                 if (reportList->isDragging()) return;
                                 SingleBattleLayer::playReport(ReportRequest{.id = id});
                             })
            .anchored(Anchor::Left)
            .at(3, y - 10);
    }
    reportList->scrollToEnd();
}

void DriftFightLayer::addCoolDownPanel() {
    auto& panel = add<DynamicScale9Sprite>("UI/ui_13_266.png", COOL_DOWNS)
                      .anchored(Anchor::TopRight)
                      .at(PANEL_RIGHT, PANEL_TOP - REPORTS.height - 2);
    panel.setOpacity(150);
    const auto addCount = [&panel](Color color, double y, std::string_view key, std::string over) {
        // Each count begins its own step with the fight that starts it.
        auto& count =
            panel.add<CountdownLabel>(Countdown{}, 9, color)
                .worded([title = commonText(key), over = std::move(over)](int seconds) {
                    return joinWords({title, seconds > 0 ? dateFormate(seconds, ClockFormat::MinutesSeconds) : over});
                });
        count.fitted(COOL_DOWNS.width - 10);
        count.anchored(Anchor::Left).at(6, y);
        return Handle<CountdownLabel>(count);
    };
    fightCdLabel = addCount(Color::WHITE, 25, "drift.label.fightCD", commonText("drift.label.canFight"));
    restoreCdLabel = addCount(Color::RED, 10, "drift.label.bloodCD", "");
    restoreCdLabel->whenTicked([this] { restoreCdLabel->setVisible(restoreCdLabel->isCounting()); });
    restoreCdLabel->setVisible(false);
}

/// The boost and the assassin, between the team panel and the reports.
void DriftFightLayer::addPaidButtons() {
    const auto wordButton = [this](const std::string& icon, const std::string& word, double x,
                                   std::function<void()> onTap) {
        PictureButton& button =
            add<PictureButton>(ButtonArt{"UI/ui_7_85_1.png", "UI/ui_7_85_2.png"}, Size{44, 44}, std::move(onTap))
                .at(x, 232);
        button.withPicture(icon);
        // The word sits in the middle of its plate, three fifths of the way up.
        Node& plate = button.add<DynamicSprite>("UI/194.png").sized(WORD_PLATE).at(22, 44 / 8.0);
        plate.add<DynamicSprite>(word).at(WORD_PLATE.width / 2, WORD_PLATE.height * 3 / 5);
    };
    const double left = TEAM_LEFT + TEAM_SMALL.width, right = PANEL_RIGHT - REPORTS.width;
    wordButton("UI/ui_7_86_1.png", "UI/193.png", left + (right - left) / 3, [this] { boost(); });
    wordButton("UI/ui_7_87_1.png", "UI/192.png", left + 2 * (right - left) / 3, [this] {
        // Before the raft has covered its first step there is nobody to call.
        if (!sceneId || distance == g_drift->courses.at(*sceneId).xmlDistance) return showTip("drift.label.canNotCall");
        callAssassin();
    });
}

/// The choice outlives the run: it is the role's until the next login.
void DriftFightLayer::addAutoFight() {
    auto& box = add<Button>(Size{50, 50}, [this] {
                    isDriftAutoFight = !isDriftAutoFight;
                    autoTick->setVisible(isDriftAutoFight);
                }).at(PANEL_RIGHT - 25, 200);
    box.add<DynamicSprite>("UI/ui_15_1.png").at(25, 30);
    autoTick = box.add<DynamicSprite>("UI/ui_15_2.png").at(25, 30);
    autoTick->setVisible(isDriftAutoFight);
    box.add<Label>(commonText("drift.label.autoFight"), 9, Color{92, 222, 170}).at(25, 10).fitted(60);
}

/// The toggle at the foot opens a row with the heart methods and the hero window, and a column with the exit. Each
/// slides out from under the toggle: the row shows only left of it, the column only above it.
void DriftFightLayer::addSideMenu() {
    const Point toggleAt{SCREEN.width - OFFSET_X - 20, OFFSET_Y + 20};
    const Rect toggle{toggleAt.x - 20, toggleAt.y - 20, 40, 40};
    menuRow = add<InkScissorLayer>(Rect{0, 0, toggle.x, SCREEN.height}).z(5).add().at(SCREEN.width, 0);
    menuRow->add<PictureButton>(buttonPair("UI/ui_4_47"), Size{43.5, 44.5}, [] { XinfaLayer::addToRunningLayer(); })
        .at(toggleAt.x - 55, toggleAt.y);
    menuRow
        ->add<PictureButton>(ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, Size{43.5, 44.5},
                             [] { BaseLayer::show(Page::GeneralInfo); })
        .at(toggleAt.x - 110, toggleAt.y);
    menuColumn =
        add<InkScissorLayer>(Rect{0, toggle.top(), SCREEN.width, SCREEN.height}).z(5).add().at(0, -SCREEN.height);
    menuColumn->add<PictureButton>(buttonTrio("UI/ui_7_55"), Size{40, 40}, [this] { askToLeave(); })
        .at(toggleAt.x, toggleAt.y + 45);
    menuToggle =
        add<PictureButton>(ButtonArt{"UI/ui_7_7_1.png", "UI/ui_7_7_2.png"}, Size{40, 40}, [this] { toggleMenu(); })
            .at(toggleAt)
            .z(6);
}

void DriftFightLayer::toggleMenu() {
    menuOpen = !menuOpen;
    menuRow->stopAllActions();
    menuColumn->stopAllActions();
    menuRow->run(moveTo(MENU_SECONDS, {menuOpen ? 0 : SCREEN.width, 0}));
    menuColumn->run(moveTo(MENU_SECONDS, {0, menuOpen ? 0 : -SCREEN.height}));
    // The arrow turns round while the menu is out.
    for (const Face face : {Face::Normal, Face::Selected}) {
        if (Node* picture = menuToggle->face(face)) picture->setFlipX(menuOpen);
    }
}

/// Leaving asks first; the screen stays until the server's exit notice.
void DriftFightLayer::askToLeave() {
    if (leaving) return;
    confirm(commonText("drift.label.isExit"), [] { send(Packet_C2S_DriftWarExitNtf{}); });
}

}  // namespace ink
