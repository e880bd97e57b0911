#pragma once

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;

/// Uploads the player's line-up to the championship. An hour's cooldown follows each upload, which gold can end early.
class UploadPopup : public Dialog {
public:
    static void show();

    UploadPopup();

    /// Whether the player is in the championship at a stage that takes uploads.
    static bool mayUpload();

private:
    void changed(const ChampionEvent& event);
    /// Running: the cooldown and its clear button show, and no upload is possible. Over: the other way round.
    void changeUploadCDStatus(bool isStart);
    void upload();
    void clearCostCD();

    Handle<CountdownLabel> cooldown;
    Handle<Button> clearButton, uploadButton;
};

}  // namespace ink
