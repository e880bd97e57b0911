#pragma once

#include "game/toolkit/WindowCloseButton.h"

namespace ink {

/// The panel of the settings hub and of every screen behind it.
class SettingsDialog : public Dialog {
public:
    static constexpr Size PANEL{415, 272.5};

    /// An empty title is none.
    explicit SettingsDialog(const std::string& titlePicture, int z = Z_WINDOW) : Dialog(PANEL, "UI/ui_13_403.png", z) {
        if (!titlePicture.empty()) setTitlePicture(titlePicture);
    }

protected:
    void useWindowCloseButton() { ink::useWindowCloseButton(*this); }
};

}  // namespace ink
