// The escape kill's map: joining it, the players and their walks, the phases, the clocks of each second, and leaving.
#include "game/screens/mapevents/EscapeKillLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_escapeKill.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapShortcuts.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Lookup.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkColorLabel.h"

namespace ink {
namespace {

const Entrance toEscapeKill{Destination::EscapeKill, EscapeKillLayer::loadEscape};

/// The lead walks to where the player touched with no marker there.
constexpr WalkRules ESCAPE_WALKING{.speed = 280,
                                   .frameSeconds = 0.05,
                                   .startsAtSource = true,
                                   .walksToRelease = true,
                                   .reportsEveryStop = true,
                                   .marksDestination = false};
constexpr const char* BACKGROUND = "Map/1210027.jpg";
constexpr const char* LOOK = "NPCModel/1060234";
constexpr Size LEFT_PANEL{110, 54}, RIGHT_PANEL{140, 90};
constexpr Size LOG_VIEW{134, 78};
constexpr Color LIGHT_YELLOW{255, 255, 170}, PINK{255, 150, 190};
constexpr double FRAME_Z = 20;

const EscapeTexts& texts() {
    return g_escapeConfig->text;
}

/// The caption of a phase's countdown, without its placeholder.
std::string phaseCaption(int state) {
    const EscapeStateTexts* phase = texts().states.find(state);
    return phase ? replaceAll(phase->count_time, "{0}", "") : std::string();
}

void tipJoinRefusal(int row) {
    if (const EscapeLine* line = texts().joinResults.find(row)) showTipText(line->value);
}

/// Where the player asked to join.
AskedFrom joinAskedFrom;

void askToJoin() {
    const int key = g_escapeConfig->config.con_entry_key;
    const std::optional<std::int64_t> keyRow = getCurrentItemCount(key) > 0 ? getCurrentItemId(key) : std::nullopt;
    if (!keyRow) return showTipText(texts().enter_noItem);
    if (!g_escapeKillRequests.join.begin(*keyRow)) return;
    joinAskedFrom.ask();
    // Only a join that was made ends the wait, taking its key: a refused one leaves the indicator to its time-out.
    waitUntil<Packet_S2C_EscapeKillJoinResult>(
        [key, before = getCurrentItemCount(key)] { return getCurrentItemCount(key) < before; });
    send(Packet_C2S_EscapeKillJoin{.key_id = *keyRow});
}

/// A map that lets the player in after he gave up waiting and went on opens nothing over where he went; the server,
/// which has put him on the map, hears that he left it. The key stays spent, as the server took it. A refusal is told
/// once the screen that asked has closed, but not over that screen where he stayed.
const bool opensOnJoin = [] {
    escapeKillJoined.connect(Owner::forever(), [](const Packet_S2C_EscapeKillJoinResult& joined) {
        if (joinAskedFrom.isOpenAtAnswer()) return EscapeKillLayer::show(joined);
        send(Packet_C2S_EscapeKillLeave{});
    });
    escapeKillRefused.connect(Owner::forever(), [](EscapeJoinResult result) {
        if (joinAskedFrom.findsAtAnswer() != AskedFrom::Finds::Stayed) tipJoinRefusal(static_cast<int>(result));
    });
    return true;
}();

std::string minutesAndSeconds(int seconds) {
    return dateFormate(seconds, ClockFormat::MinutesSeconds);
}

}  // namespace

void EscapeKillLayer::loadEscape() {
    if (!g_escapeKill) return;
    switch (g_escapeKill->state) {
        case ESCAPE_KILL_READY:
            return ink::confirm(Owner::forever(), texts().enter_confirm, askToJoin,
                                {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
        case ESCAPE_KILL_RUNNING: return tipJoinRefusal(1);
        case ESCAPE_KILL_ENDED: return tipJoinRefusal(2);
        default: return;
    }
}

void EscapeKillLayer::show(const Packet_S2C_EscapeKillJoinResult& joined) {
    runAppScene(
        [joined](Scene& scene) {
            scene.add<EscapeKillLayer>(joined);
            scene.add<ChatMapLayer>();
        },
        0);
}

EscapeKillLayer::EscapeKillLayer(const Packet_S2C_EscapeKillJoinResult& joined)
    : WalkableMap(ESCAPE_WALKING, ESCAPE_MAP) {
    setTag(ESCAPE_LAYER_TAG);
    // A copy in the app package shows until the host's, which is fetched whenever the cache lacks it, takes its place.
    ground()
        .add<DynamicSprite>(BACKGROUND, Size{2, 2}, PackageCopy::StandsIn)
        .sized(ESCAPE_MAP.ground)
        .anchored(Anchor::BottomLeft)
        .z(-1);
    buildPanels();
    updateCDState();
    timeClock = std::make_unique<CountdownRun>(
        *timeTipLabel, 1, [] { return g_escapeKill ? g_escapeKill->count_down : Countdown{}; },
        [](int seconds) { return dateFormate(seconds, ClockFormat::MinutesSeconds); });
    // The time left stands beside its caption from the map's first moment, rather than a second later, when the clock
    // first ticks.
    timeClock->heldAtLastSecond().showNow();
    secondTick = everySecond(*this, [this](int seconds) { updateCD(seconds); });

    for (const EscapeKillPlayerInfo& player : joined.player) addKiller(player);
    refreshKillerNumber();

    // The field's changes reach only the map that is open, also while a replay from the chat lies pushed over it: the
    // map that comes back shows the field as it stands, without those who left and with those who came.
    escapeKillArrived.connect(*this, [this](const EscapeKillPlayerInfo& player) {
        if (current() == this) joinEscapeResultNTF(player);
    });
    escapeKillLeft.connect(*this, [this](std::int64_t roleId) {
        if (current() == this) escapeLeaveNTF(roleId);
    });
    escapeKillFought.connect(*this, [this](const Packet_S2C_EscapeKillFightNtf& notice) {
        if (current() == this) escapeFightNTF(notice);
    });
    escapeKillStreak.connect(*this, [this](const Packet_S2C_EscapeKillCountNtf& notice) {
        if (current() == this) escapeKillCountNTF(notice);
    });
    escapeKillFirstBlood.connect(*this, [this] {
        if (current() == this) escapeFirstBloodNTF(*g_escapeKillField.firstBlood);
    });
    escapeKillRewarded.connect(*this, [this] {
        if (current() == this) escapeRewardNTF(*g_escapeKillField.reward);
    });
    s2c_dispatch_all.listen<Packet_S2C_EscapeKillStartNtf>(*this, [this](const auto&) {
        if (current() == this) escapeStartNTF();
    });
}

void EscapeKillLayer::buildPanels() {
    Node& frame = add(SCREEN).z(FRAME_Z);
    auto& left = frame.add<DynamicSprite>("UI/ui_13_321.png").sized(LEFT_PANEL).anchored(Anchor::TopLeft).at(2, 318);
    // Each row counts in the map's step, and shows what the map books at its next second.
    const auto addRow = [&left](double y, std::string_view key, Color color, Handle<Label>& title,
                                Handle<CountdownLabel>& value) {
        title = left.add<Label>(withColon(commonText(key)), 9, LIGHT_YELLOW).anchored(Anchor::Left).at(5, y).fitted(64);
        value = left.add<CountdownLabel>(Countdown{}, 9, color).keepingStep();
        value->worded(minutesAndSeconds).fitted(LEFT_PANEL.width - 12 - title->width());
        value->anchored(Anchor::Left).at(7 + title->width(), y);
    };
    addRow(43, "battle.label.fightCD", LIGHT_YELLOW, fightTitle, fightCD);
    addRow(27, "battle.label.restoreHealthCD", PINK, restoreTitle, restoreCD);
    addRow(11, "battle.label.recoverCD", PINK, recoverTitle, recoverCD);
    fightCD->worded(
        [](int seconds) { return seconds > 0 ? minutesAndSeconds(seconds) : commonText("battle.label.allowFight"); });
    // The life rows show only while they count.
    for (const auto& [title, value] : {std::pair{restoreTitle, restoreCD}, std::pair{recoverTitle, recoverCD}}) {
        title->setVisible(false);
        value->setVisible(false);
        value->whenTicked([title, value] {
            title->setVisible(value->isCounting());
            value->setVisible(value->isCounting());
        });
    }

    auto& right =
        frame.add<DynamicSprite>("UI/ui_13_266.png").sized(RIGHT_PANEL).anchored(Anchor::TopRight).at(478, 318);
    right.add<DynamicSprite>("UI/ui_4_113_3.png").at(RIGHT_PANEL.width / 2, RIGHT_PANEL.height - 2);
    batList = right.add<ScrollView>(LOG_VIEW).at(3, 3);
    batList->setContentSize(LOG_VIEW);

    timeTipLabel = frame.add<InkColorLabel>(std::vector<TextRun>{{"", Color::YELLOW}, {"", Color::YELLOW}}, 12)
                       .at(SCREEN.width / 2, 306);
    killerTipLabel = frame.add<Label>("", 11, Color::YELLOW).at(SCREEN.width / 2, 290);

    // A column over the close button, clear of the chat line along the foot.
    addMapShortcut(frame, {"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, {455, 76},
                   [] { BaseLayer::show(Page::GeneralInfo); });
    if (functionIsOpen(GameFunction::Equip))
        addMapShortcut(frame, buttonPair("UI/ui_4_42"), {455, 126}, [] { BaseLayer::show(Page::Strengthen); });
    frame.add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { exitEscape(); }).at(455, 24);
}

const Label& EscapeKillLayer::phaseClock() const {
    return *timeTipLabel;
}

const Label& EscapeKillLayer::fightCooldown() const {
    return *fightCD;
}

bool EscapeKillLayer::isLead(std::int64_t roleId) const {
    return roleId == g_leadHero.roleid;
}

EscapeKillLayer::Killer* EscapeKillLayer::findKiller(std::int64_t roleId) {
    return findIn(killers, roleId);
}

void EscapeKillLayer::addKiller(const EscapeKillPlayerInfo& player) {
    if (killers.contains(player.role_id)) return;
    const std::int64_t roleId = player.role_id;
    MapAvatar& figure =
        WalkableMap::addHero(AvatarInfo::of(player), geometry.pointToMobile({double(player.x), double(player.y)}),
                             {.isShowHP = true, .onTap = [this, roleId] { kill(roleId); }, .lookAlike = LOOK});
    killers[roleId] = Killer{.hpPercent = double(player.hp_percent),
                             .recover_cd = player.recover_cd,
                             .reset_life_cd = isLead(roleId) ? 0 : player.reset_life_cd};
    if (player.recover_cd > 0) {
        figure.lieFallen();
    } else {
        figure.stand();
    }
    if (!isLead(roleId)) return;
    followWithCamera(figure);
    showLeadClocks(killers[roleId]);
}

void EscapeKillLayer::showLeadClocks(const Killer& lead, std::optional<int> attackCooldown) {
    using enum CountdownLabel::Shown;
    if (attackCooldown) fightCD->count(*attackCooldown, AtNextSecond);
    recoverCD->count(lead.recover_cd, AtNextSecond);
    restoreCD->count(lead.reset_life_cd, AtNextSecond);
}

void EscapeKillLayer::refreshKillerNumber() {
    killerTipLabel->setText(fillPlaceholders(texts().player_few_value, {killers.size()}));
}

void EscapeKillLayer::updateCDState() {
    if (!g_escapeKill) return;
    if (g_escapeKill->state == ESCAPE_KILL_READY || g_escapeKill->state == ESCAPE_KILL_RUNNING)
        timeTipLabel->setStringAtIndex(phaseCaption(g_escapeKill->state), 0);
}

void EscapeKillLayer::updateCD(int seconds) {
    for (auto& [roleId, killer] : killers) tickKiller(roleId, killer, seconds);
}

void EscapeKillLayer::tickKiller(std::int64_t roleId, Killer& killer, int seconds) {
    MapAvatar* figure = findAvatar(roleId);
    if (killer.recover_cd > 0) {
        // The bar climbs the rest of the way in as many steps as seconds are left.
        killer.hpPercent = climbed(killer.hpPercent, 100, killer.recover_cd, seconds);
        const bool recovered = lowerCount(killer.recover_cd, seconds);
        if (recovered) killer.hpPercent = 100;
        if (figure) {
            figure->setHpPercent(killer.hpPercent);
            if (recovered) figure->stand();
        }
    }
    if (lowerCount(killer.reset_life_cd, seconds) && figure) figure->setHpPercent(100);
}

void EscapeKillLayer::joinEscapeResultNTF(const EscapeKillPlayerInfo& player) {
    addKiller(player);
    refreshKillerNumber();
}

void EscapeKillLayer::escapeLeaveNTF(std::int64_t roleId) {
    if (!killers.erase(roleId)) return;
    loginOut(roleId);
    refreshKillerNumber();
    // The lead's rows stand still where his clocks were when he left the field.
    if (isLead(roleId))
        for (CountdownLabel* row : {fightCD.get(), restoreCD.get(), recoverCD.get()}) row->stop();
}

void EscapeKillLayer::escapeStartNTF() {
    if (const EscapeStateTexts* phase = texts().states.find(ESCAPE_KILL_RUNNING)) showTipText(phase->value);
    updateCDState();
}

Point EscapeKillLayer::walkTarget(Point aim) const {
    const MapSpot spot = g_escapeConfig->config.scope.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool EscapeKillLayer::mayWalk() {
    const Killer* lead = findKiller(g_leadHero.roleid);
    if (!lead) return false;
    if (lead->recover_cd > 0) {
        showTip("battle.tip.hroRestore");
        return false;
    }
    return true;
}

void EscapeKillLayer::mapRoleMove(const MapFigure& walk) {
    MapAvatar* figure = findAvatar(walk.roleId);
    if (!figure || isLead(walk.roleId)) return;
    if (walk.toX == 0 && walk.toY == 0) return figure->setPosition(geometry.pointToMobile({walk.fromX, walk.fromY}));
    WalkableMap::mapRoleMove(walk);
}

void EscapeKillLayer::mapRoleMoveStop(const MapFigure& stop) {
    MapAvatar* figure = findAvatar(stop.roleId);
    if (!figure) return;
    if (isLead(stop.roleId)) return haltOwnFigure();
    figure->stand();
}

void EscapeKillLayer::exitEscape() {
    const int state = g_escapeKill ? g_escapeKill->state : ESCAPE_KILL_ENDED;
    const EscapeStateTexts* phase = texts().states.find(state);
    if ((state != ESCAPE_KILL_READY && state != ESCAPE_KILL_RUNNING) || !phase) return close();
    confirm(phase->leave_confirm, [this] { close(); });
}

void EscapeKillLayer::close() {
    // The reward's popup may be closed while the city that the close button asked for is on its way: the server has
    // heard already.
    if (mapMoves.isWaiting()) return;
    // The map's clocks stand still from here on, while the city is on its way.
    secondTick.cancel();
    timeClock.reset();
    for (CountdownLabel* row : {fightCD.get(), restoreCD.get(), recoverCD.get()}) row->stop();
    send(Packet_C2S_EscapeKillLeave{});
    backToCity();
}

const UnlistedScreen<EscapeKillLayer> unlisted{
    "a scene of its own, built by the reply to joining the event", [] {
        Packet_S2C_EscapeKillJoinResult joined{.scene_id = 1, .count_down = 60};
        joined.player.push_back({.role_id = g_leadHero.roleid, .x = 900, .y = 560, .hp_percent = 100});
        joined.player.push_back({.role_id = 2, .x = 1000, .y = 600, .hp_percent = 60, .recover_cd = 3});
        EscapeKillLayer::show(joined);
    }};

}  // namespace ink
