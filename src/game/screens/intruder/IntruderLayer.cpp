// The intruder defence's map: joining, the scene with its controls, the players' figures, walking within the phase's
// ground, the clocks, and leaving.
#include "game/screens/intruder/IntruderLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/Activeness.h"
#include "game/state/IntruderStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_intruder.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"

namespace ink {
namespace {

const Entrance toIntruders{Destination::IntruderDefence, IntruderLayer::loadIntruder};

constexpr WalkRules INTRUDER_WALKING{.speed = 200, .frameSeconds = 0.03, .startsAtSource = true};
/// The map is two screens wide and one high; the server counts 2560 by 768 on it.
constexpr MapGeometry INTRUDER_MAP = MapGeometry::screensAcross(MOBILE_RATE_X, {2560, 768});
constexpr const char* BACKGROUND = "Map/1260015.jpg";
constexpr int FRAME_Z = 20;
constexpr Size DEFENCE_PANEL{109.5, 26}, DEFENCE_BAR{80, 9}, BEACON{36, 36};
constexpr Color PALE_YELLOW{255, 255, 170};
constexpr Color LEVEL_GREEN{92, 222, 120};

int stepOf() {
    return g_IntruderInfo ? g_IntruderInfo->state : INTRUDER_READY;
}

/// Where the player asked to join.
AskedFrom joinAskedFrom;

/// The answer to the player's own join opens the map, or tells why not. One that comes after he gave up waiting opens
/// no map over where he went, and the server, which has put him on the map, hears that he left it; a refusal is told
/// once the screen that asked has closed, but not over that screen where he stayed.
void answerJoin(IntruderJoinResult result, bool hasField) {
    // A join asked again after the first one's wait gave up is answered twice: the map that one answer opened stays,
    // and the other's field is booked already.
    if (isLayerExit<IntruderLayer>()) return;
    const AskedFrom::Finds finds = joinAskedFrom.findsAtAnswer();
    if (finds != AskedFrom::Finds::Waiting && result == IntruderJoinResult::Joined) {
        send(Packet_C2S_IntruderExit{});
        return;
    }
    if (finds == AskedFrom::Finds::Stayed) return;
    switch (result) {
        case IntruderJoinResult::Joined: break;
        case IntruderJoinResult::NotOpen: return showTip("intruder.fight.time");
        // The seconds to wait are not shown.
        case IntruderJoinResult::CoolingDown: return showTip("intruder.fight.enterCD");
        case IntruderJoinResult::MapFull: return showTip("castelet.join.tip1");
        case IntruderJoinResult::NoMoreToday: return showTip("castelet.join.tip2");
        default: return;
    }
    if (!hasField) return;
    IntruderLayer::show();
    Activeness::finishTask(Deed::IntruderDefence);
}
const int joins = (intruderJoinAnswered.connect(Owner::forever(), answerJoin), 0);

}  // namespace

void IntruderLayer::loadIntruder() {
    if (stepOf() == INTRUDER_ENDED) return showTip("intruder.fight.time");
    if (!g_intruderJoin.begin(true)) return;
    joinAskedFrom.ask();
    sendAndWait<Packet_S2C_IntruderJoinResult>(Packet_C2S_IntruderJoin{});
}

void IntruderLayer::show() {
    runAppScene(
        [](Scene& scene) {
            scene.add<IntruderLayer>();
            scene.add<HeroInfoLayer>(true, WarMapFrame::RANK_PANEL_LEFT - 2);
            scene.add<ChatMapLayer>();
        },
        0);
}

IntruderLayer::IntruderLayer() : WalkableMap(INTRUDER_WALKING, INTRUDER_MAP) {
    setTag(INTRUDER_LAYER_TAG);
    // The packaged copy of the field only stands in until the host's has been fetched.
    background = ground()
                     .add<DynamicSprite>(BACKGROUND, Size{2, 2}, PackageCopy::StandsIn)
                     .sized(INTRUDER_MAP.ground)
                     .anchored(Anchor::BottomLeft)
                     .z(-1);
    // Every player stands in front of every intruder.
    npcLayer = ground().add().z(Z_FIGURES - 1);
    buildControls();

    bounds = g_intruderConfig->aera.player_origin;
    updateCDSate();
    if (g_IntruderInfo) {
        const IntruderInfo& info = *g_IntruderInfo;
        if (info.beacon_status) addFire();
        showDefence(info.defense_val);
        for (const PlayerInfo& player : info.player) addHero(player);
        for (const IntruderNpcInfo& npc : info.npc) addNpc(npc);
    }
    updateRank();
    // A defence that falls before its time is up tells no time left beside its end.
    hud->followPhaseClock([] {
        return g_IntruderInfo && g_IntruderInfo->state != INTRUDER_ENDED ? g_IntruderInfo->count_down : Countdown{};
    });
    recoveryClock = std::make_unique<SecondReading>(
        *hud, [this] { return recovery; }, [this](int left) { showRecovery(left); });
    recoveryClock->showNow();
    if (ownAvatar()) hud->setFightCooldown(fightCooldown);
    listen();
}

void IntruderLayer::onEnter() {
    // A long chat line would run under the buttons on the frame's foot.
    ChatMapLayer::keepClearIn(*this, hud->footLeft());
}

void IntruderLayer::buildControls() {
    WarMapFrameSetup setup = warMapFrameSetup([this] { close(); });
    setup.showHealth = g_isShowHealthBar;
    setup.onShowHealth = [this](bool) { showHealth(!g_isShowHealthBar); };
    setup.onShowNames = [this](bool shown) { showNames(shown); };
    // A defender revives as often as he falls: the panel counts no revivals.
    setup.showsRevivals = false;
    // The time to revival stands alone, large.
    setup.fightStateFontSize = 16.5;
    hud = add<WarMapFrame>(setup).z(FRAME_Z);

    // The defence value, under the side panel.
    auto& defence = add<DynamicSprite>("UI/ui_13_319.png")
                        .sized(DEFENCE_PANEL)
                        .anchored(Anchor::TopLeft)
                        .at(2, WarMapFrame::SIDE_PANEL_FOOT - 2.5)
                        .z(FRAME_Z);
    defence.add<DynamicSprite>("UI/ui_4_193.jpg").sized(14, 14).at(10, DEFENCE_PANEL.height / 2);
    defenceBar = defence.add<PictureBar>("UI/ui_4_74.png", "UI/ui_4_75.png", DEFENCE_BAR)
                     .anchored(Anchor::Left)
                     .at(20, DEFENCE_PANEL.height / 2 + 3);
    defenceNumber = defence.add<Label>("", 8, PALE_YELLOW).at(20 + DEFENCE_BAR.width / 2, DEFENCE_PANEL.height / 2 - 6);

    // The beacon, under the defence value and clear of its icon.
    const double beaconY = defence.position().y - DEFENCE_PANEL.height - BEACON.height / 2 - 3;
    beacon =
        add<PictureButton>(ButtonArt{"UI/ui_4_194.png"}, BEACON, [this] { buyBeacon(); }).at(24, beaconY).z(FRAME_Z);
    add<Label>(commonText("intruder.fight.smoke"), 9, Color::GREEN).at(24, beaconY - 26).fitted(46).z(FRAME_Z);

    // The revival, under the fight state line.
    revivalPanel = add<DynamicSprite>("UI/ui_4_50.png").sized(58, 58).at(SCREEN.width / 2 + 20, 160).z(FRAME_Z);
    revival = revivalPanel->add<PictureButton>(buttonPair("UI/ui_7_95"), Size{44, 30}, [this] { reviveForGold(); })
                  .at(29, 34);
    revivalPanel->add<DynamicSprite>("UI/226.png").at(29, 10);
    revivalPanel->setVisible(false);

    // The difficulty, at the right edge under the rank board; its tip stands beneath the phase line, which runs long
    // in some editions.
    if (const int level = g_IntruderInfo ? g_IntruderInfo->difficulty_lvl : 0; level != 0) {
        auto& difficulty = add<PictureButton>(ButtonArt{"UI/ui_4_230.png"}, Size{32, 32},
                                              [level] {
                                                  TipLayer::show(joinWords({commonText("INTRUDER_26"), level}),
                                                                 Color::WHITE, {.fontSize = 12, .width = 128})
                                                      .at(SCREEN.width - 110, 158);
                                              })
                               .at(SCREEN.width - 20, 212)
                               .z(FRAME_Z);
        difficulty.add<Label>(fmt::format("LV {}", level), 8, LEVEL_GREEN).at(16, -4);
    }
}

void IntruderLayer::addHero(const PlayerInfo& player) {
    if (findAvatar(player.role_id)) return;
    // A figure takes the taps on it and does nothing with them: the own figure does not walk there, as it does not to
    // an intruder.
    MapAvatar& avatar =
        WalkableMap::addHero(AvatarInfo::of(player), geometry.pointToMobile({double(player.x), double(player.y)}),
                             {.isShowHP = g_isShowHealthBar, .onTap = [] {}});
    avatar.setHpPercent(player.hpPercent);
    if (player.fh_cd > 0 && g_isShowHealthBar) avatar.lieFallen(false);
    if (!avatar.info.isOwn()) return;

    recovery = Countdown::startingNow(player.fh_cd);
    fightCooldown = Countdown::startingNow(player.pk_cd);
    hud->moveFightCooldown(fightCooldown);
    followWithCamera(avatar);
}

void IntruderLayer::updateCDSate() {
    const BattlefieldAreas& areas = g_intruderConfig->aera;
    switch (stepOf()) {
        case INTRUDER_READY:
            hud->setPhase(commonText("castelet.time.ready"));
            bounds = areas.walkBounds(false);
            break;
        case INTRUDER_RUNNING:
            hud->setPhase(commonText("castelet.time.start"));
            bounds = areas.walkBounds(true);
            break;
        case INTRUDER_ENDED: hud->setPhase(commonText("castelet.time.end")); break;
        default: break;
    }
}

void IntruderLayer::showRecovery(int down) {
    if (!ownAvatar()) return;
    hud->setFightState("", down > 0 ? dateFormate(down, ClockFormat::MinutesSeconds) : "");
    revivalPanel->setVisible(down > 0);
}

bool IntruderLayer::showsRevival() const {
    return revivalPanel->isVisible();
}

void IntruderLayer::showHealth(bool shown) {
    g_isShowHealthBar = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showLifeBar(shown);
}

void IntruderLayer::showNames(bool) {
    // Each name turns over by itself: an intruder that marched in since the last switch shows its name, and the next
    // switch hides it as it shows the others'.
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showName(!npc->isNameShown());
}

void IntruderLayer::showDefence(int value) {
    defenceBar->update(value, INTRUDER_FULL_DEFENCE);
    defenceNumber->setText(fmt::format("{}/{}", value, INTRUDER_FULL_DEFENCE));
}

double IntruderLayer::defenceFill() const {
    return defenceBar->fraction();
}

Point IntruderLayer::walkTarget(Point aim) const {
    const MapSpot spot = bounds.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool IntruderLayer::isOwnDown() const {
    return recovery.left() > 0 || (ownAvatar() && ownAvatar()->info.fh_cd > 0);
}

bool IntruderLayer::mayWalk() {
    if (isOwnDown()) {
        showTip("castelet.tip.diedMove");
        return false;
    }
    return true;
}

// A drag that has begun goes on stepping when the player falls meanwhile: each step is told to the server, which
// has the last word, and the fallen figure stays where it lies, with no word to the player.
bool IntruderLayer::holdsOwnFigure() const {
    return isOwnDown();
}

void IntruderLayer::listen() {
    intruderFieldChanged.connect(*this, [this](IntruderFieldNews news) {
        switch (news) {
            case IntruderFieldNews::Joined: return joinNtf(intruderField.joined);
            case IntruderFieldNews::Left: return exitNtf(intruderField.left);
            case IntruderFieldNews::Moved: return npcMove(intruderField.moves);
            case IntruderFieldNews::Fought: return fightNtf(intruderField.fight);
            case IntruderFieldNews::Escaped: return escapeNtf(intruderField.escaped);
            case IntruderFieldNews::Revived: return revivalNtf(intruderField.revived);
        }
    });
    s2c_dispatch_all.listen<Packet_S2C_IntruderStartNtf>(*this, [this](const auto&) { updateCDSate(); });
    s2c_dispatch_all.listen<Packet_S2C_IntruderEndNtf>(*this, [this](const auto& notice) { ended(notice.result); });
    s2c_dispatch_all.listen<Packet_S2C_IntruderBuyBeaconNtf>(*this, [this](const auto&) { showFire(); });
    // Only a purchase of the player's own lights the beacon: an answer to none is booked nowhere.
    intruderBeaconBought.connect(*this, [this] { showFire(); });
}

void IntruderLayer::close() {
    // The end alert may be answered while the city that the close button asked for is on its way: the server has heard
    // already.
    if (mapMoves.isWaiting()) return;
    send(Packet_C2S_IntruderExit{});
    backToCity();
}

const ListedScene<IntruderLayer> listed{[] { IntruderLayer::loadIntruder(); }, &IntruderLayer::close};

}  // namespace ink
