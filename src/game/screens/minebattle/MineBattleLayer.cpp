// The mine battle's scene: opening it, the map, the head-up display with both scores and the time left, the end of
// the battle and leaving.
#include "game/screens/minebattle/MineBattleLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/minebattle/MineBattleReport.h"
#include "game/screens/minebattle/MineBattleWidgets.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AllianceChoices.h"
#include "game/state/MapSettings.h"
#include "game/state/MineBattleStore.h"
#include "game/state/SceneStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_mineBattle.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ShortcutButton.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

const Entrance toMineBattle{Destination::MineBattle, [] { MineBattleLayer::show(); }};

constexpr WalkRules MINE_WALKING{.speed = 200, .frameSeconds = 0.03, .startsAtSource = true};
constexpr double HUD_Z = 20;
// Sliding moves by these distances and not to fixed places. Opened, the panel goes from y 360 to
// 286 and the time line from 296 to 266; closing adds the same amounts back.
constexpr double SLIDE_SECONDS = 0.5, PANEL_DROP = 74, TIME_DROP = 30;
constexpr Point PANEL_HIDDEN{SCREEN.width / 2, 360}, TIME_LINE{SCREEN.width / 2, 296};
constexpr Point TOP_BUTTON{SCREEN.width / 2, 312};
constexpr double EMBLEM_X = 70;
constexpr Size DIGIT{8.5, 9.5};

}  // namespace

// A refusal is told as a tip on the scene already running, and no new scene is built. Otherwise
// the map and the chat layer go into the same new scene, the chat added after the map.
void MineBattleLayer::show() {
    if (const std::optional<std::string> refusal = mineBattleEntryRefusal()) return showTipText(*refusal);
    runAppScene(
        [](Scene& scene) {
            scene.add<MineBattleLayer>();
            scene.add<ChatMapLayer>();
        },
        FADE_SECONDS);
}

void MineBattleLayer::enterMineBattleRequest() {
    // The qualifier is needed: without it the name would find this static member first, and the
    // call would recurse without end.
    ink::enterMineBattleRequest();
}

// Qualified for the same reason as the enter request above.
void MineBattleLayer::leaveMineBattleRequest() {
    ink::leaveMineBattleRequest();
}

// The order matters. The head-up display is built before the timers and signals are connected,
// because their handlers use its labels, digit nodes and countdown panel. The enter request goes
// out last, when the listeners for its replies are in place.
MineBattleLayer::MineBattleLayer() : WalkableMap(MINE_WALKING, MINE_MAP) {
    setTag(MINE_BATTLE_LAYER_TAG);
    const MineSceneConfig& config = g_mineBattle->scene;
    road = config.road;
    for (const auto& [id, area] : config.entryArea) safeAreas.push_back(area);

    ground()
        .add<DynamicSprite>(fmt::format("Map/{}.jpg", config.bg), Size{2, 2})
        .sized(MINE_MAP.ground)
        .anchored(Anchor::BottomLeft)
        .z(-1);
    // One step below the figures, so that a player standing at a box is drawn over it. The boxes
    // sort by depth only among themselves, inside this node.
    boxLayer = ground().add().z(Z_FIGURES - 1);
    loadContentUI();

    everySecond(*this, [this](int seconds) { updateCD(seconds); });
    // The interval has to equal MINING_TICK, which updateMineStatus takes off the other players'
    // remaining time at each call. With 0.2 here and 0.1 there, their bars would run at half
    // speed.
    every(0.1, [this] { updateMineStatus(); });
    followReplies();
    // A second listener of the same signal: the one connected in loadContentUI starts the time
    // left, this one redraws the scores.
    mineBattleInfoChanged.connect(*this, [this] { updateScore(); });
    mineBoxChanged.connect(*this, [this](const MineBoxChange& change) { boxChanged(change); });
    sceneLeft.connect(*this, [this](std::int32_t sceneId) {
        if (sceneId == SCENE_MINE_BATTLE) leaveMineBattleResult();
    });

    playBackgroundMusic("Sound/mizongshandong.mp3");
    enterMineBattleRequest();
}

void MineBattleLayer::followReplies() {
    // What the server tells of the map reaches only the map that is open.
    const auto whileOpen = [this](auto member) {
        // The pack lets one wrapper serve handlers of different shapes, such as playersListed with
        // its list of ids and pvpResult with nothing. The member pointer is copied into the inner
        // lambda, since the connection outlives this function.
        return [this, member](const auto&... news) {
            if (current() == this) (this->*member)(news...);
        };
    };
    minePlayersListed.connect(*this, whileOpen(&MineBattleLayer::playersListed));
    minePlayerNoticed.connect(*this, whileOpen(&MineBattleLayer::playerNoticed));
    minePlayerLeft.connect(*this, whileOpen(&MineBattleLayer::playerLeft));
    mineFightBooked.connect(*this, whileOpen(&MineBattleLayer::pvpResult));
    mineBoxesArrived.connect(*this, whileOpen(&MineBattleLayer::materialsListed));
    mineBattleStateChanged.connect(*this, whileOpen(&MineBattleLayer::mineBattleStateNtf));
    // Failed starts are passed on as well. gather_startResult matches each answer with the oldest
    // box in startsAsked, so filtering by result here would pair later answers with the wrong box.
    s2c_dispatch_all.listen<Packet_S2C_MineBattle_Start>(*this, [this](const auto& reply) {
        if (current() == this) gather_startResult(reply.result);
    });
    s2c_dispatch_all.listen<Packet_S2C_MineBattle_Stop>(*this, [this](const auto& reply) {
        if (current() == this) gather_cancelResult(reply.result);
    });
    s2c_dispatch_all.listen<Packet_S2C_MineBattle_MineResult>(*this, [this](const auto& reply) {
        if (current() == this) gatherMineResult(reply.result);
    });
}

void MineBattleLayer::loadContentUI() {
    // Added to the layer and not to ground(), so that the display stays in place while the map
    // scrolls beneath it.
    auto& hud = add(SCREEN).z(HUD_Z);

    scorePanel = hud.add().at(PANEL_HIDDEN);
    scorePanel->add<DynamicSprite>("UI/507.png");
    // Index 0 is the left camp, at x -70, and index 1 the right one, at 70. updateScore and
    // scoreText rely on this order: 0 shows sideAScore and 1 shows sideBScore.
    for (int camp = 0; camp < 2; ++camp) {
        const double x = camp == 0 ? -EMBLEM_X : EMBLEM_X;
        emblems[camp] =
            scorePanel->add<DynamicSprite>(camp == 0 ? "UI/ui_13_606_1.png" : "UI/ui_13_606_2.png").at(x, 0);
        emblems[camp]->add<DynamicSprite>(camp == 0 ? "UI/ui_4_226_1.png" : "UI/ui_4_226_2.png").at(18, 18);
        scoreDigits[camp] = scorePanel->add().at(x, -24);
    }
    timeLabel = hud.add<CountdownLabel>(Countdown{}, 10, Color::YELLOW)
                    .at(TIME_LINE)
                    // Blank until the first count; when the time is out the line keeps the last second it told.
                    .worded([shown = std::string()](int left) mutable {
                        if (left > 0) shown = joinWords({commonText("MINE_BATTLE_4"), dateFormate(left)});
                        return shown;
                    });
    timeLabel->fitted(140);
    // The first battle info of the visit with time left starts the count, whose first second shows it; later ones
    // leave a count under way alone. What an earlier visit was told shows nothing: the scores and the time come with
    // the replies to this one.
    mineBattleInfoChanged.connect(*this, [this] {
        const auto& info = g_mineBattle_store.battleInfo;
        if (info && !timeLabel->isCounting()) timeLabel->restartAtNextSecond(info->battleLeftTime);
    });

    expandButton =
        hud.add<PictureButton>(ButtonArt{"UI/ui_4_113_3.png"}, Size{40, 14}, [this] { slideScorePanel(true); })
            .withPicture("UI/533.png")
            .at(TOP_BUTTON);
    // It shares its place with the expand button, so only one of the two may be visible. This one
    // starts hidden, in step with `expanded` being false.
    collapseButton =
        hud.add<PictureButton>(ButtonArt{"UI/ui_4_113_1.png"}, Size{40, 14}, [this] { slideScorePanel(false); })
            .at(TOP_BUTTON);
    collapseButton->setVisible(false);

    hud.add<PictureButton>(buttonPair("UI/ui_7_169"), Size{44, 44}, [] { MineBattleReport::show(); })
        .withPicture("UI/534.png")
        .at(452, 292);
    hud.add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); }).at(455, 24);
    // Above the way out, clear of the chat banner along the foot.
    addShortcutButton(
        hud, "UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png", [] { BaseLayer::show(Page::GeneralInfo); }, Size{40, 40})
        .at(455, 72);
    addShortcutButton(
        hud, "UI/ui_4_42_1.png", "UI/ui_4_42_2.png", [] { BaseLayer::show(Page::Strengthen); }, Size{40, 40})
        .at(455, 118);

    countdowns = hud.add<MineCountdownPanel>(
                        g_isShowHealthBar, [this](bool shown) { showHealthBars(shown); }, [this] { clearReviveCD(); })
                     .anchored(Anchor::TopLeft)
                     .at(2, SCREEN.height - 2);
}

const Label& MineBattleLayer::timeLine() const {
    return *timeLabel;
}

// `expanded` changes at once, but the buttons change places only when the slide is over. A second
// tap during the slide therefore asks for the same direction and is dropped here; otherwise the
// relative moves would add up and leave the panel off its place.
void MineBattleLayer::slideScorePanel(bool down) {
    if (expanded == down) return;
    expanded = down;
    const double sign = down ? -1 : 1;
    scorePanel->run(moveBy(SLIDE_SECONDS, {0, sign * PANEL_DROP}));
    timeLabel->run(sequence(moveBy(SLIDE_SECONDS, {0, sign * TIME_DROP}), call([this, down] {
                                expandButton->setVisible(!down);
                                collapseButton->setVisible(down);
                            })));
}

void MineBattleLayer::updateScore() {
    const auto& info = g_mineBattle_store.battleInfo;
    for (int camp = 0; camp < 2; ++camp) {
        // The digits are rebuilt from nothing each time, since the number of them can change.
        // Without battle info both scores stay empty.
        scoreDigits[camp]->removeAllChildren();
        if (!info) continue;
        const std::string digits = std::to_string(camp == 0 ? info->sideAScore : info->sideBScore);
        const char* prefix = camp == 0 ? "UI/510_" : "UI/509_";
        // Centres the row on the camp's node. For 128 the three digits stand at -8.5, 0 and 8.5; a
        // single digit stands at 0.
        double x = -DIGIT.width * static_cast<double>(digits.size() - 1) / 2;
        for (const char digit : digits) {
            scoreDigits[camp]->add<DynamicSprite>(fmt::format("{}{}.png", prefix, digit)).sized(DIGIT).at(x, 0);
            x += DIGIT.width;
        }
    }
}

// Reads the score back from the pictures that are drawn, not from the store. Side 1 means the
// first camp, and any other value the second.
std::string MineBattleLayer::scoreText(int side) const {
    std::string text;
    for (const Node* digit : scoreDigits[side == 1 ? 0 : 1]->children()) {
        const std::string path = digit->picturePath();
        // Takes the character just before ".png": "UI/510_7.png" has 12 characters, and the one at
        // index 7 is the digit 7. The pictures' names must keep a four-character ending with the
        // digit right before it.
        if (path.size() > 4) text += path[path.size() - 5];
    }
    return text;
}

void MineBattleLayer::mineBattleStateNtf() {
    const auto& status = g_mineBattle_store.status;
    // Other states than the end are ignored, and so is an end that comes while this map is not on
    // the running scene.
    if (!status || status->result != MINEBATTLE_STATE_END || !isOnRunningScene()) return;
    const MapAvatar* own = ownAvatar();
    const auto& info = g_mineBattle_store.battleInfo;
    // Without the player's camp or the scores there is no outcome to tell; the end itself is still told.
    std::string text = commonText("minebattle.label.ended");
    // The side is checked because it becomes part of a text key below; only 1 and 2 are accepted.
    if (own && info && (own->info.side == 1 || own->info.side == 2)) {
        const int outcome = mineBattleOutcome(own->info.side, info->sideAScore, info->sideBScore);
        text = commonText("MINE_BATTLE_18", numberedText("MINE_BATTLE_19_", own->info.side),
                          numberedText("MINE_BATTLE_20_", outcome));
    }
    // The way back to the city hangs on the notice, so the map stays until the player has dealt
    // with it.
    showNotice(*this, text, [] { backToCity(); });
}

// Only asks; the leaving itself is done by leave(), which runs when the player agrees.
void MineBattleLayer::close() {
    confirm(
        g_mineReEntryCdTip, commonText("MINE_BATTLE_5", g_mineBattle->reEntryCd), [this] { leave(); },
        yesOrAskAgain(g_mineReEntryCdTip));
}

void MineBattleLayer::leave() {
    // The bar goes with the map; the gathering itself is called off once the server has let the player go.
    if (bar) {
        // Kept in the store and not in this object, because the map is on its way out when the
        // server's answer comes.
        g_mineBattle_store.leftWhileGathering = true;
        // close() and not cancel(): cancel() would also run the bar's callback, which sends the
        // stop request at once.
        bar->close();
    }
    leaveMineBattleRequest();
    backToCity();
}

void MineBattleLayer::leaveMineBattleResult() {
    // After leave() the bar is already closed, so this does nothing. A bar still open when the
    // scene is left is cancelled here, and its stop request is sent.
    cancelGathering();
}

// Registered with leave() and not close(), so that leaving by way of the list puts no question to
// the player.
const ListedScene<MineBattleLayer> listed{[] { MineBattleLayer::show(); }, &MineBattleLayer::leave};

}  // namespace ink
