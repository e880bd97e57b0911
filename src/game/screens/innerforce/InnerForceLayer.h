#pragma once

#include <optional>

#include "game/screens/frame/FramePage.h"

namespace ink {

class InnerForceFigure;
class LevelValuesPanel;
class PictureBar;
struct PracticeOutcome;

/// The lead hero's inner force: its figure, level and values, practice with pills or gold, and the next round.
class InnerForceLayer : public FramePage {
public:
    InnerForceLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildButtons();
    void followReplies();

    void updateInnerForcePicture(bool levelUp);
    void updateProgressBar();
    void updateValues();
    void isShowChangeMenu();
    void popGuidWithPosition();

    void practiseWithPills();
    void changeLife();
    void practiseInnerForceResult(const PracticeOutcome& outcome);
    void changeLifeResult();

    Handle<InnerForceFigure> figure;
    Handle<Label> levelLabel, expLabel;
    Handle<PictureBar> expBar;
    Handle<LevelValuesPanel> current, next;
    Handle<Button> nextRoundButton, washButton;
    bool hasGoldButton = false;
    /// The change level of the next round, once its button has been evaluated.
    std::optional<int> changeLevel;
};

}  // namespace ink
