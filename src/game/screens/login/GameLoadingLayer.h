#pragma once

#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"

namespace ink {

/// The scene between the login and the first scene of play. It asks for the role's record.
class GameLoadingLayer : public Layer {
public:
    static void show();

    GameLoadingLayer();

protected:
    void onEnter() override;

private:
    void addBackground();
    void addProgressBar();
    void addPlainBar();
    void showNextTip();

    Handle<Label> tipLine;
    int tipsShown = 0;
};

}  // namespace ink
