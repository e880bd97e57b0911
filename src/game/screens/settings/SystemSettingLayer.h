#pragma once

#include "game/toolkit/SettingsDialog.h"

namespace ink {

/// The two volumes, and what the maps and fights show. All take effect at once; closing stores the volumes.
class SystemSettingLayer : public SettingsDialog {
public:
    static void show();

    SystemSettingLayer();

    void close() override;

private:
    void addVolume(const std::string& label, double y, double& volume, std::function<void(double)> apply);
    void addChoice(const std::string& label, double y, bool ticked, std::function<void(bool)> onChange);

    double musicVolume, effectsVolume;
};

}  // namespace ink
