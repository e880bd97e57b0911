#pragma once

#include "game/toolkit/SettingsDialog.h"

namespace ink {

/// The settings hub. The channel's record decides which entries it has.
class SettingLayer : public SettingsDialog {
public:
    static void show();

    SettingLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addEntry(std::string_view iconStem, const ButtonArt& caption, std::function<void()> onTap);
    /// For an entry whose screen takes the hub's place.
    std::function<void()> leavingFor(std::function<void()> openScreen);
    void addShareButtons();

    int entryCount = 0;
};

}  // namespace ink
