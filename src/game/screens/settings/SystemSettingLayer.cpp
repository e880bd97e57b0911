/*
 * Shows two volume sliders and two tick boxes for the game's display flags. A slider writes its
 * level into a member of the layer and passes it to the audio engine in the same step, so the
 * change is heard while sliding; close() later stores those members. The tick boxes write straight
 * to global flags, which close() does not store.
 */
#include "game/screens/settings/SystemSettingLayer.h"

#include "game/screens/map/InkHero.h"
#include "game/state/BattleSettings.h"
#include "game/state/MapSettings.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TickBox.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Slider.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

const ListedScreen<SystemSettingLayer> listed;

void SystemSettingLayer::show() {
    openScreen<SystemSettingLayer>();
}

SystemSettingLayer::SystemSettingLayer()
    : SettingsDialog("UI/system_settings.png"),
      musicVolume(preferences().getFloat(pref::MUSIC_VOLUME, 1)),
      effectsVolume(preferences().getFloat(pref::EFFECT_VOLUME, 1)) {
    addVolume(commonText("set.label.music"), 200, musicVolume, [](double level) { audio().setMusicVolume(level); });
    addVolume(commonText("set.label.effect"), 155, effectsVolume,
              [](double level) { audio().setEffectsVolume(level); });
    addChoice(commonText("common.lanel.showPlayer"), 105, g_hiddenOtherPlayers, [](bool ticked) {
        g_hiddenOtherPlayers = ticked;
        InkHero::showOrHideOtherPlayers();
    });
    // The flag says what is not shown, so it is inverted both ways: a false flag starts the box
    // ticked, and ticking the box writes false.
    addChoice(commonText("report.tip.isShowEffect"), 65, !g_isNotShowReportEffect,
              [](bool ticked) { g_isNotShowReportEffect = !ticked; });
}

// The volumes are written only here, so a way of leaving that bypasses close() would lose the new
// levels.
void SystemSettingLayer::close() {
    preferences().setFloat(pref::MUSIC_VOLUME, musicVolume);
    preferences().setFloat(pref::EFFECT_VOLUME, effectsVolume);
    preferences().flush();
    SettingsDialog::close();
}

void SystemSettingLayer::addVolume(const std::string& label, double y, double& volume,
                                   std::function<void(double)> apply) {
    panel().add<Label>(label, 13, TEXT_PLAIN).anchored(Anchor::Right).at(116, y).fitted(90);
    // Holds a reference to the caller's variable, which therefore has to outlive the slider; both
    // callers pass a member of the layer.
    const auto onSlide = [&volume, apply = std::move(apply)](double fraction) {
        volume = fraction;
        apply(fraction);
    };
    panel().add<Slider>(220.0, onSlide).anchored(Anchor::Left).at(134, y).setFraction(volume);
}

void SystemSettingLayer::addChoice(const std::string& label, double y, bool ticked,
                                   std::function<void(bool)> onChange) {
    panel().add<TickBox>(ticked, std::move(onChange)).at(106, y);
    panel().add<Label>(label, 13, TEXT_PLAIN).anchored(Anchor::Left).at(134, y).fitted(250);
}

}  // namespace ink
