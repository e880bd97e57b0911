/*
 * Builds the open map's side panel, whose switches write the global map settings and, for the
 * health bars and auto fight, also inform the open map. The cooldowns are read from the player's
 * own avatar when the panel is built and later replaced through showCooldowns; in between, the
 * labels count down by themselves. The auto fight switch works hand in hand with
 * AutoFightNPCLayer, which sets the limits before the fight begins.
 */
#include "game/screens/openmap/HellionValueLayer.h"

#include "game/formulas/Formatting.h"
#include "game/screens/openmap/AutoFightNPCLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_openedcopy.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TickBox.h"

namespace ink {
namespace {

/// Gives the value's label. Its parent is the whole line.
template <typename Value, typename Shown>
Value& addLine(Node& panel, double y, std::string_view titleKey, Color color, Shown shown) {
    auto& line = panel.add().at(10, y);
    line.add<Label>(commonText(titleKey), 10, color).anchored(Anchor::Left).fitted(62);
    auto& value = line.add<Value>(shown, 10, color);
    value.fitted(54);
    value.anchored(Anchor::Left).at(66, 0);
    return value;
}

std::string fightCooldownText(int secondsLeft) {
    return secondsLeft > 0 ? dateFormate(secondsLeft) : commonText("battle.label.allowFight");
}

void healthCallback(bool isOn) {
    // The setting is written before the map is told, because figures read it when they arrange
    // their bars.
    g_isShowHealthBar = isOn;
    if (auto* map = findOpen<OpenInstanceLayer>()) map->showOrHiddenHealthBar();
}

void killModeCallback(bool isOn) {
    g_isKillMode = isOn;
    const auto* map = findOpen<OpenInstanceLayer>();
    // Only floor 1 is asked. The setting is kept whatever it says, and without an open map or that
    // floor there is no tip.
    const OpenMapFloor* first = map ? map->openCopy.floor.find(1) : nullptr;
    if (first && !first->enabled_pk) showTip("battle.label.notEnablePK");
}

void fightCallback(bool isOn) {
    g_isShowFightReport = isOn;
}

// The tick's own value is ignored; what counts is the present state. A running auto fight is
// stopped, an open settings dialog is closed, and otherwise the dialog is opened.
void autoFightCallback(bool) {
    if (g_isAutoFightNPC != AutoFight::Off) {
        // Off whatever lies under the panel; the map, when it is there, tells that auto fight stopped.
        g_isAutoFightNPC = AutoFight::Off;
        if (auto* map = findOpen<OpenInstanceLayer>()) map->startAutoFightNPC(false);
        return closeScreen<AutoFightNPCLayer>();
    }
    if (isLayerExit<AutoFightNPCLayer>()) return closeScreen<AutoFightNPCLayer>();
    AutoFightNPCLayer::show();
}

}  // namespace

HellionValueLayer::HellionValueLayer() {
    setTag(HELLIONVALUE_LAYER_TAG);
    setZOrder(Z_WINDOW);
    setTouchPriority(TOUCH_WINDOW);
    panel = add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, AREA.size()).at(AREA.center());
    addSwitch(0, "battle.label.showHealth", g_isShowHealthBar, healthCallback);
    addSwitch(1, "battle.label.killMode", g_isKillMode, killModeCallback);
    addSwitch(2, "battle.label.showFightReport", g_isShowFightReport, fightCallback);
    addSwitch(3, "battle.label.autoFightNPCSet", g_isAutoFightNPC != AutoFight::Off, autoFightCallback);

    // Written once as the panel is built, so a later change of the value shows only when the panel
    // is opened again.
    addLine<Label>(*panel, 48, "battle.label.hellionValue", Color::YELLOW, std::to_string(g_leadHero.evil_val));
    fightCD = addLine<CountdownLabel>(*panel, 31, "battle.label.fightCD", {255, 255, 170}, Countdown{});
    fightCD->worded(fightCooldownText).keepingStep();
    restoreCD = addLine<CountdownLabel>(*panel, 14, "battle.label.restoreHealthCD", {236, 124, 206}, Countdown{});
    // Hiding the parent takes the title away along with the time. Each tick decides afresh, so the
    // line goes when the count ends and comes back after a new one starts.
    restoreCD->keepingStep().whenTicked([this] { restoreCD->parent()->setVisible(restoreCD->isCounting()); });
    restoreCD->parent()->setVisible(false);
    // Empties the line so that it does not say fighting is allowed before the avatar's cooldown is
    // known.
    fightCD->setText("");
    const auto* map = findOpen<OpenInstanceLayer>();
    // Without an open map or an own avatar in it, no cooldown is started.
    if (const MapAvatar* own = map ? map->ownAvatar() : nullptr) {
        fightCD->count(own->info.attac_cd);
        restoreCD->count(own->info.hr_cd);
        restoreCD->parent()->setVisible(restoreCD->isCounting());
    }
}

void HellionValueLayer::showCooldowns(const AvatarInfo& own) {
    fightCD->count(own.attac_cd, CountdownLabel::Shown::AtNextSecond);
    // The line's visibility is left to the tick handler set in the constructor, so that a hidden
    // line appears together with its first time.
    restoreCD->count(own.hr_cd, CountdownLabel::Shown::AtNextSecond);
}

Claim HellionValueLayer::onTouchBegan(const Touch& touch) {
    // A touch outside closes the panel and is still swallowed, so the same tap does not also act
    // on what lies below.
    if (!AREA.contains(touch.location)) removeFromParent();
    return Claim::Swallow;
}

void HellionValueLayer::addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange) {
    constexpr Color TITLE{92, 222, 170};
    // Rows go down by 26: the four switches stand at 149, 123, 97 and 71, above the value lines
    // that begin at 48.
    const double y = 149 - 26 * row;
    panel->add<TickBox>(isOn, std::move(onChange)).scaled(0.75).at(19, y);
    panel->add<Label>(commonText(titleKey), 11, TITLE).anchored(Anchor::Left).at(34, y).fitted(96);
}

const UnlistedScreen<HellionValueLayer> unlisted{"belongs to the open map's scene"};

}  // namespace ink
