#pragma once

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class BracketPanel;
class CountdownLabel;
class DynamicActionSprite;

/// The championship, a scene of its own: the stage with its countdown, the player's own standing, the two matches,
/// the player's money, gold and scores, and the ways to the rules, the own fights, the upload, the score shop and the
/// bracket's fights. Its exit button returns to the map.
class ChampionshipLayer : public ModalScreen {
public:
    /// Empties the championship and asks for it behind the busy indicator; the answer opens the screen.
    static void load();
    /// Builds the screen from the store in a new scene.
    static void show();
    /// The championship's music, which a fight's playback also gives back.
    static void resumeBackgroundMusic();
    /// The open championship, as the asker of a request made on it or on one of its popups.
    static Asker asker();

    ChampionshipLayer();

    /// The money and gold of the benefit bar, at once.
    void updateGolds();
    /// Back to the world, by the role's map.
    void close() override;

    int shownMatch() const;
    const BracketPanel& bracketPanel() const { return *bracket; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildBenefitBar();
    void buildMatchButtons();
    void buildButtons();
    void changed(const ChampionEvent& event);
    void chooseMatch(int match, bool fromButton);
    void showSelection(int match);
    /// After the shown match's pairings changed: all of them, or the one given.
    void showBracketNodes(int changedNode);
    void changeServerState(ChampionStage stage);
    void startChampionCD();
    /// Clears the time to the next fight, and its countdown.
    void endStageCountdown();
    void showStageText(const std::string& text);
    /// The stage text with its countdown after it, centred above the bracket.
    void arrangeStatusLine();
    void refreshSelfState();
    void joinChampion();
    /// The apply button, live until the player has applied.
    void showApplied();
    void showGrade();
    void updateBenifit(Handle<Label>& value, double number);

    Handle<Button> joinItem;
    Handle<DynamicSprite> joinCaption, appliedCaption;
    std::array<Handle<DynamicActionSprite>, 2> selections;
    Handle<Label> matchApplyLabel, stageText, moneyLabel, goldLabel, selfScoreLabel, championScoreLabel;
    Handle<CountdownLabel> stageCountdown;
    Handle<Node> statusLine;
    Handle<BracketPanel> bracket;
};

}  // namespace ink
