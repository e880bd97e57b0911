// The lobby's frame, its rivers and the runs that pay; the teams are in DriftLobbyTeams.cpp.
#include "game/screens/drift/DriftWarLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/mapEvents.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/MapEventChoices.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ShortcutButton.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

bool isInDrift() {
    return findOpen<DriftFightLayer>() || findOpen<DriftWarLayer>();
}
const DriftRefusal refused{isInDrift, "xinfa.label.isInDrift"};

void joinTeamByLink(const ChatLink& link) {
    const auto sceneId = link.number("torrentId||");
    const auto teamId = link.field("teamId||");
    if (sceneId && teamId) DriftWarLayer::joinTeam(*sceneId, *teamId);
}
const ChatLinkAction joinsTeam{LinkType::DriftTeam, LinkScope::MapScreens, joinTeamByLink};

const Entrance toDriftWar{Destination::DriftWar, DriftWarLayer::enter};

constexpr int MOST_REST_INCOME = 10;
/// The gold price of one more run that pays.
constexpr int INCOME_PRICE = 307;
constexpr Size TILE{112, 30};
/// Three teams' rows.
constexpr Size TEAM_VIEW{150, 228};
constexpr double TIP_DELAY = 0.1;
constexpr const char* MUSIC = "Sound/mizongshandong.mp3";
/// The heroes, the chat and the heart methods, along the foot below the rivers.
constexpr double SHORTCUT_Y = 24, SHORTCUT_STEP = 44;
constexpr Size SHORTCUT{40, 40};
constexpr double CALL_TIP_DELAY = 0.2;
/// The lobby's text buttons caption smaller than most.
constexpr double BUTTON_FONT_SIZE = 10;

/// The rivers' column: two pages, one in view, four rivers a page, the odd ones to the right and the even to the left.
constexpr double PAGE = 245, COLUMN_WIDTH = 140;
constexpr int SCENES_A_PAGE = 4;
/// How far from an end an arrow's page is cut short, and how long it glides.
constexpr double PAGE_SLACK = 247, PAGE_GLIDE = 0.3;
constexpr Size ARROW{22, 22};
/// The grey-green of a river's name and band out of the role's reach.
constexpr Color OUT_OF_REACH{140, 160, 140};
/// The notice of no paid run left: from under the counter to the screen's edge.
constexpr double NOTICE_WIDTH = 156;
/// The rule's box: its lines wrap at this width.
constexpr double RULE_WIDTH = 128;

/// In the column, the first river at its foot.
Point tileCentre(int scene) {
    const int page = (scene - 1) / SCENES_A_PAGE, place = (scene - 1) % SCENES_A_PAGE;
    const double rowHeight = PAGE / SCENES_A_PAGE;
    const double x = scene % 2 == 1 ? COLUMN_WIDTH - TILE.width / 2 : TILE.width / 2;
    return {x, page * PAGE + rowHeight * place + rowHeight / 2};
}

/// The reward button held: the back of the item's quality, without the frame.
std::string rewardHeldFace(int quality) {
    constexpr int BEST_QUALITY = 5;
    return fmt::format("Equipment/11000{}.png", 16 + std::clamp(quality, 0, BEST_QUALITY));
}

int sceneCount() {
    return static_cast<int>(g_drift->courses.size());
}

bool isScene(int scene) {
    return scene >= 1 && scene <= sceneCount();
}

bool hasReached(int scene) {
    return g_leadHero.level >= g_drift->courses.at(scene).xmlLevelDown;
}

/// The busy indicator until the chosen river's answer is whole: the late answer of an earlier entry for another river
/// does not end it.
void waitForChosenScene() {
    waitUntilDone<Packet_S2C_DriftWarEntryResult>(
        [](const Packet_S2C_DriftWarEntryResult& reply) { return isChosenDriftScene(reply.data.scene_id); });
}

/// Where the player asked for a river's lobby.
AskedFrom entryAskedFrom;

/// Sends the entry for the river behind the busy indicator; the answer opens or refreshes the lobby.
bool askForScene(int scene) {
    if (!askDriftScene(scene)) return false;
    entryAskedFrom.ask();
    waitForChosenScene();
    return true;
}

const int opensLobby = [] {
    driftLobbyWanted.connect(Owner::forever(), [] {
        // The open lobby is refreshed in place, its team kept: only a lobby built anew starts without one.
        if (isLayerExit<DriftWarLayer>()) return;
        forgetDriftTeams();
        // An answer that comes once the player gave up waiting and went on opens nothing over where he went.
        if (!entryAskedFrom.isOpenAtAnswer()) return declineDriftLobby();
        // In place of the screen left at once, with no fade.
        runAppScene([](Scene& scene) { scene.add<DriftWarLayer>(); }, 0);
    });
    // The lobby may not be built yet when the whole scene has arrived in one chunk: the tip waits for it to be up.
    driftCallRefused.connect(
        Owner::forever(), [] { runFunctionAfeterDelay([] { showTip("drift.label.teamNotExist"); }, CALL_TIP_DELAY); });
    return 0;
}();

}  // namespace

const ListedScreen<DriftWarLayer> listed{[] { DriftWarLayer::enter(); }};
const GuidedScreen<DriftWarLayer> guided{"DriftWarLayer"};

void DriftWarLayer::enter() {
    const int scene = sceneId.value_or(highestOpenDriftCourse(g_leadHero.level));
    // Below the first river's band there is no river to enter.
    if (!isScene(scene)) return showTip("common.label.functionNotOpen");
    askForScene(scene);
}

void DriftWarLayer::joinTeam(int scene, std::string_view teamId) {
    // A chat link comes from another player: a river that the table lacks, or out of reach, is refused. The link acts
    // on the city, an open map or the travel board alone, so a story instance, a scene of its own, never gets here.
    if (isLayerExit<DriftWarLayer>()) return showTip("drift.label.inDrift");
    if (!isScene(scene)) return showTip("drift.label.teamNotExist");
    if (!hasReached(scene)) return showTip("drift.label.levelNotEnough");
    if (!askDriftScene(scene, teamId)) return;
    entryAskedFrom.ask();
    waitForChosenScene();
}

DriftWarLayer::DriftWarLayer() {
    setTag(DRIFTWAR_LAY_TAG);
    // The guide that led here from the daily events goes on in the lobby.
    NewGuideLayer::completeIfAt({GUIDE_ENTER_DRIFT}, [] {});
    fetchDriftFigures();
    initBackgroungLayer(*this, "Map/1230003.jpg");
    addSceneColumn();

    add<Label>(commonText("drift.label.curTeam"), 11, Color::YELLOW).at(220, 296);
    teamRows = add<ScrollView>(TEAM_VIEW).at(150, 60);
    add<Label>(commonText("drift.label.player"), 11, Color::YELLOW).at(388, 250);
    memberRows = add().at(316, 150);

    const auto button = [this](std::string_view key, Point at, void (DriftWarLayer::*act)()) {
        auto& made = add<TextButton>(commonText(key), [this, act] { (this->*act)(); });
        made.captioned(commonText(key), BUTTON_FONT_SIZE);
        return Handle<TextButton>(made.at(at));
    };
    createButton = button("drift.label.createTeam", {186, 36}, &DriftWarLayer::createTeam);
    // A team picked and not joined shows its join under its members; a team of one's own stays to be made.
    joinButton = button("drift.label.join", {352, 126}, &DriftWarLayer::joinPicked);
    quickButton = button("drift.label.quickpipei", {256, 36}, &DriftWarLayer::quickMatch);
    leaveButton = button("drift.label.leave", {352, 126}, &DriftWarLayer::leaveTeam);
    kickButton = button("drift.label.kick", {424, 126}, &DriftWarLayer::kickPicked);
    goButton = button("dirft.label.chufa", {424, 98}, &DriftWarLayer::setOff);
    callButton = button("drift.label.callplayer", {352, 98}, &DriftWarLayer::callForPlayers);

    incomeCount = add<Label>("", 10).anchored(Anchor::Left).at(316, 52);
    incomeRate = add<Label>("", 10).anchored(Anchor::Left).at(316, 36);
    // The notice has the foot's line to itself, up to the screen's edge: the rule's link stands on the line above it.
    noIncome = add<Label>(commonText("drift.label.norewardtip"), 9, Color::RED)
                   .anchored(Anchor::Left)
                   .at(316, 20)
                   .fitted(NOTICE_WIDTH);
    add<TextButton>(
        "+", [this] { buyIncome(); }, Size{24, 24})
        .at(450, 52);
    add<WordButton>(commonText("TORRENT_16"), 9, Color::GREEN, [] {
        // Its middle on the screen's: the position is the middle of its foot.
        TipLayer& rule = TipLayer::show(replaceAll(commonText("TORRENT_17"), "<br>", "\n"), Color::WHITE,
                                        {.fontSize = 12, .width = RULE_WIDTH});
        rule.setPosition({SCREEN_CENTER.x, SCREEN_CENTER.y - rule.size().height / 2});
        rule.keepOnScreen();
    }).at(440, 34);
    // Back to the map; the team's own leave is "leave".
    add<TextButton>(commonText("common.label.exit"), [this] { close(); })
        .captioned(commonText("common.label.exit"), BUTTON_FONT_SIZE)
        .at(440, 300);
    addShortcuts();
    add<Label>(commonText("dailytask.label.anyReward"), 10, Color::YELLOW).anchored(Anchor::Right).at(360, 296);
    rewardNode = add().at(380, 296);
    autoGo = add<TickBox>(isAutoLeave, [this](bool ticked) {
                 isAutoLeave = ticked;
                 // A team already full sets off as soon as the choice is made.
                 if (ticked && driftTeam && std::ssize(driftTeam->members) >= DRIFT_TEAM_FULL) setOff();
             }).at(326, 74);
    autoGoLabel = add<Label>(commonText("drift.label.allMen"), 9, Color::GREEN).anchored(Anchor::Left).at(340, 74);

    driftSceneChanged.connect(*this, [this] {
        refreshReward();
        refreshSceneColumn();
        refreshTeams();
        refreshIncome();
    });
    // The other rivers count no team until a count notice tells of them while the lobby is up.
    driftSceneCountsTold.connect(*this, [this](const std::vector<DriftSceneTeamTally>& counts) {
        for (const DriftSceneTeamTally& count : counts) sceneTeamNum[count.scene_id] = count.team_count;
        refreshSceneColumn();
    });
    driftTeamChanged.connect(*this, [this] { refreshMembers(); });
    driftTeamFilled.connect(*this, [this] {
        if (isAutoLeave) setOff();
    });
    s2c_dispatch_all.listen<Packet_S2C_DriftWarCreateTeamResult>(*this, [this](const auto& reply) {
        if (reply.result != DriftResult::Done) return;
        // The new team starts with no member picked.
        pickedMember = 0;
        guideOn(GUIDE_CREATE_TEAM);
    });
    roleValueChanged.connect(*this, [this](RoleValue) { refreshIncome(); });
    refreshSceneColumn();
    refreshReward();
    refreshTeams();
    refreshMembers();
    refreshIncome();
    playBackgroundMusic(MUSIC);
}

void DriftWarLayer::addShortcuts() {
    addShortcutButton(
        *this, "UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png",
        [lobby = Handle<DriftWarLayer>(*this)] {
            // A drift ticket used in the bag adds runs that pay.
            BaseLayer::show(Page::GeneralInfo, [lobby] {
                if (lobby) lobby->refreshIncome();
            });
        },
        SHORTCUT)
        .setPosition({10 + SHORTCUT.width / 2, SHORTCUT_Y});
    add<PictureButton>(buttonPair("UI/ui_4_7"), SHORTCUT, [] {
        ChatLayer::show();
    }).at(10 + SHORTCUT.width / 2 + SHORTCUT_STEP, SHORTCUT_Y);
    add<PictureButton>(buttonPair("UI/ui_4_47"), SHORTCUT, [] {
        XinfaLayer::addToRunningLayer();
    }).at(10 + SHORTCUT.width / 2 + 2 * SHORTCUT_STEP, SHORTCUT_Y);
}

void DriftWarLayer::onEnter() {
    ModalScreen::onEnter();
    showGuide();
    if (!g_getxiuwei) return;
    after(TIP_DELAY, [] {
        if (const auto gained = std::exchange(g_getxiuwei, std::nullopt)) {
            showTipText(joinWords({commonText("common.label.getxiuwei"), std::to_string(*gained)}));
        }
    });
}

void DriftWarLayer::showGuide() {
    std::optional<Point> place;
    const auto centreOf = [](const Handle<TextButton>& button) { return button->screenBounds().center(); };
    switch (g_leadHero.guid_step) {
        case GUIDE_PICK_RIVER: place = sceneColumn->content().toScreen(tileCentre(1)); break;
        case GUIDE_CREATE_TEAM: place = centreOf(createButton); break;
        case GUIDE_CALL_PLAYERS: place = centreOf(callButton); break;
        case GUIDE_SET_OFF: place = centreOf(goButton); break;
        default: break;
    }
    NewGuideLayer::showCurrentStep(*this, place);
}

/// Completes the step if it is the current one; the next step's bubble waits for the controls that it points at.
void DriftWarLayer::guideOn(int step) {
    NewGuideLayer::completeIfAt({step}, [this] { after(0.05, [this] { showGuide(); }); });
}

void DriftWarLayer::close() {
    driftTeam.reset();
    GameInit::gameStart();
    send(Packet_C2S_DriftWarExitNtf{});
}

void DriftWarLayer::addSceneColumn() {
    // Above the shortcuts at the foot; a page of four rivers in view, the upper one when the shown river is on it.
    sceneColumn = add<ScrollView>(Size{COLUMN_WIDTH, PAGE}).at(10, 50);
    sceneColumn->setContentSize({COLUMN_WIDTH, PAGE * 2});
    if (sceneId.value_or(0) > SCENES_A_PAGE) {
        sceneColumn->scrollToStart();
    } else {
        sceneColumn->scrollToEnd();
    }
    // The arrows turn a page up, toward the higher rivers, or down; short of a page from the end, only the rest.
    const auto turn = [this](double toward) {
        const double y = sceneColumn->offset().y;
        const double room = toward < 0 ? y - sceneColumn->minOffset().y : sceneColumn->maxOffset().y - y;
        if (room <= 0) return;
        sceneColumn->setOffset({0, y + toward * (room < PAGE_SLACK ? room : PAGE)}, PAGE_GLIDE);
    };
    add<PictureButton>(buttonPair("UI/drift_up"), ARROW, [turn] {
        turn(-1);
    }).at(10 + COLUMN_WIDTH - ARROW.width / 2, 50 + PAGE - ARROW.height / 2);
    add<PictureButton>(buttonPair("UI/drift_down"), ARROW, [turn] {
        turn(1);
    }).at(10 + ARROW.width / 2, 50 + ARROW.height / 2);
}

/// The rivers from the first at the foot upward; one out of reach is grey and cannot be picked.
void DriftWarLayer::refreshSceneColumn() {
    sceneColumn->content().removeAllChildren();
    for (int scene = 1; scene <= sceneCount(); ++scene) {
        const DriftCourse& course = g_drift->courses.at(scene);
        const bool open = hasReached(scene);
        auto& tile =
            sceneColumn->content().add<Button>(TILE, [this, scene] { selectScene(scene); }).at(tileCentre(scene));
        tile.setEnabled(open);
        tile.add<DynamicSprite>(fmt::format("UI/{}_{}.jpg", course.xmlIcon, open ? "01" : "02"))
            .sized(TILE)
            .at(TILE.center());
        const Color shade = open ? Color::GREEN : OUT_OF_REACH;
        tile.add<Label>(course.xmlName, 10, shade).anchored(Anchor::Left).at(6, 21).fitted(70);
        // Vietnamese writes the band with the alphabet's tilde.
        tile.add<Label>(
                fmt::format("LV{}{}{}", course.xmlLevelDown, writesWordsApart() ? "~" : "～", course.xmlLevelUp), 8,
                open ? Color::YELLOW : OUT_OF_REACH)
            .anchored(Anchor::Left)
            .at(6, 8);
        const int teams = open ? teamCountOf(scene) : 0;
        tile.add<Label>(std::to_string(teams), 9).at(TILE.width - 12, TILE.height / 2);
        if (scene == sceneId.value_or(0)) tile.add<DynamicSprite>("UI/drift_frame.png").sized(TILE).at(TILE.center());
    }
}

int DriftWarLayer::teamCountOf(int scene) const {
    // The chosen river counts the rows of its list, which every chunk of the entry's answer and every team made or
    // gone keeps up to date, rather than the count that came with the first chunk or a count notice: the number on
    // its tile then never contradicts the list beside it.
    if (scene == driftData.scene_id && isChosenDriftScene(scene)) return static_cast<int>(driftData.teams.size());
    const auto found = sceneTeamNum.find(scene);
    return found == sceneTeamNum.end() ? 0 : found->second;
}

const Node& DriftWarLayer::teamList() const {
    return *teamRows;
}

void DriftWarLayer::selectScene(int scene) {
    if (isInTeam()) return;
    if (scene == 1) guideOn(GUIDE_PICK_RIVER);
    if (scene == sceneId.value_or(0)) return;
    // The river left keeps the count that its list showed.
    const int left = sceneId.value_or(0), leftCount = teamCountOf(left);
    if (!askForScene(scene)) return;
    if (isScene(left)) sceneTeamNum[left] = leftCount;
    driftPickedTeam.clear();
    pickedMember = 0;
    driftQueriedTeam.reset();
    driftData.teams.clear();
    refreshSceneColumn();
    refreshReward();
    refreshTeams();
    refreshMembers();
    showDetailReward();
}

/// What a run down the shown river pays, beside its tile: for reaching the end, and for the assassin where it has one.
void DriftWarLayer::showDetailReward() {
    if (!sceneId || !isScene(*sceneId)) return;
    const DriftCourse& course = g_drift->courses.at(*sceneId);
    std::vector<TextRun> lines{{course.xmlPassName, Color::WHITE}, {course.xmlPassItems, Color::WHITE}};
    const bool hasAssassin = !course.xmlAssassinName.empty();
    if (hasAssassin) {
        lines.insert(
            lines.end(),
            {{" ", Color::WHITE}, {course.xmlAssassinName, Color::WHITE}, {course.xmlAssassinItems, Color::WHITE}});
    }
    // The box stands over the rivers' column, above the tile or below it where it does not fit above: the teams'
    // list begins at the column's edge, and the river's answer fills it while the box is still up. A river without an
    // assassin has a shorter box, which keeps to its tile all the same.
    constexpr double MARGIN = 4, GAP = 2;
    TipLayer& box = TipLayer::showMsgListTip(lines, {.width = COLUMN_WIDTH - 2 * MARGIN});
    const Point tile = sceneColumn->content().toScreen(tileCentre(*sceneId));
    const Rect column = sceneColumn->screenBounds();
    const double above = tile.y + TILE.height / 2 + GAP, below = tile.y - TILE.height / 2 - GAP;
    const bool fitsAbove = above + box.height() <= SCREEN.height;
    const double left = std::clamp(tile.x - box.width() / 2, column.x, column.right() - box.width());
    box.anchored(fitsAbove ? Anchor::BottomLeft : Anchor::TopLeft).at(left, fitsAbove ? above : below);
    box.keepOnScreen();
}

void DriftWarLayer::refreshReward() {
    rewardNode->removeAllChildren();
    if (!sceneId || !isScene(*sceneId)) return;
    const DriftCourse& course = g_drift->courses.at(*sceneId);
    const int id = course.xmlRewardId, quality = course.xmlRewardQuality;
    auto& reward =
        rewardNode->add<ItemButton>(id, quality, 0, [id, quality] { ItemsInformationLayer::show(id, quality); });
    reward.scaled(0.6);
    auto& held = reward.addFace<DynamicSprite>(Face::Selected, rewardHeldFace(quality));
    held.sized(QualityFrame::SIZE);
    if (const ItemConfig* item = g_items.find(id)) held.add<DynamicSprite>(item->iconPath()).at(held.size().center());
}

/// The counter of the runs that pay, green while some are left, and the notice when none is.
void DriftWarLayer::refreshIncome() {
    const int left = g_leadHero.drift_rest_income;
    incomeCount->setText(joinWords({commonText("drift.label.times"), std::to_string(left)}));
    incomeCount->setColor(left == 0 ? Color::RED : Color::GREEN);
    incomeRate->setText(joinWords({commonText("drift.label.income"), left == 0 ? "0%" : "100%"}));
    noIncome->setVisible(left == 0);
}

void DriftWarLayer::buyIncome() {
    // Only the full count is refused: one above it that the server has granted is the server's to judge.
    if (g_leadHero.drift_rest_income == MOST_REST_INCOME) return showTip("drift.label.maxTimes");
    const auto buy = [this] {
        if (!driftRequests.buyingIncome.begin(Asker(*this))) return;
        sendAndWait<Packet_S2C_DriftWarBuyIncomeResult>(Packet_C2S_DriftWarBuyIncome{});
    };
    // The server spends a ticket in the bag before any gold.
    if (getCurrentItemCount(DRIFT_TICKET_MODEL) > 0) return buy();
    // The gold is the server's to count: too little is its refusal, after the question.
    const double price = g_goldconfig.at(INCOME_PRICE);
    // The question ends in its own wording of the run's label, with the question mark and, in Vietnamese, the "to"
    // that joins it to the price: the bare label read as a statement after the price.
    confirmPrice(*this, g_addDriftTimesItemIdentify,
                 goldQuestion(price, {TextRun{commonText("drift.ask.addOneTime"), Color::WHITE}}), buy);
}

}  // namespace ink
