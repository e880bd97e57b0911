#pragma once

#include "game/channel/UpdateManifest.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The app's first screen. It checks the update service, and leads to the store, a restart or the start screen.
class UpdateLayer : public Screen {
public:
    UpdateLayer();

private:
    void addBackground();
    void addVersionLines();
    void addProgressLines();

    void initUpdate();
    void retryLater();
    void follow(const UpdateManifest& offer);
    void startDownload();
    void askAboutMobileNetwork();
    void download();
    void showProgress(double percent);
    void setSizeLine(const std::string& received);
    void restartApp();

    UpdateManifest manifest;
    bool hasFailed = false;
    Handle<Label> news, percentLabel, sizeLine;
};

}  // namespace ink
