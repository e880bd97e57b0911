#pragma once

#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/toolkit/Window.h"

namespace ink {

class DailyScoreBar;
class DailyTaskCard;

/// The board of the daily tasks: one task at a time, the ways to roll another, and the day's score.
class DailyTaskLayer : public BaseDialog {
public:
    /// Opens it, unless it is open or the server has no daily tasks for the role.
    static void show();

    DailyTaskLayer();

    void close() override;

private:
    /// Redraws what the record holds, and celebrates each box reached since it last did.
    void refresh();
    void refreshButton();
    void refreshBuyTime();
    /// Shows the new task after an effect, which the busy indicator sees out.
    void playCreateAnimate();

    void addRefreshButton(DailyRefresh kind, std::string_view art, Button::Callback onTap);
    void addTaskButtons();
    Button& addTaskButton(const std::string& caption, double x, Button::Callback onTap);
    void addScorePanel();
    void refreshScore();

    void visit();
    void encounter();
    void meeting();
    void payForRoll(DailyRefresh kind);
    void quickFinish();
    void handIn(DailySubmit how);
    void buyTask();
    void resetBoxes();

    Handle<DailyTaskCard> card;
    Handle<DailyScoreBar> scoreBar;
    Handle<Node> refreshColumn, acceptButton, giveUpButton, quickButton, claimButton;
    Handle<Label> scoreLabel, leftLabel;
    int shownPoint = 0;
};

}  // namespace ink
