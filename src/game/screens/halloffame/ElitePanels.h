#pragma once

#include "game/state/HallOfFameStore.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scheduler.h"

namespace ink {

class DynamicActionSprite;
class DynamicSprite;
class HallOfFameLayer;
class PictureNumber;

/// The ladder's two panels: on the left the elite faced now, with its placing, the difficulty, the score toward the
/// next box and the win rewards; in the middle its strength, the worships, its figure and the challenge, and beside
/// them the elite after it. With no elite to face, nothing stands.
class ElitePanels : public Node {
public:
    explicit ElitePanels(HallOfFameLayer& hall);

    /// A new ladder has come: the figures fade away and the panels are built again.
    void ladderArrived();
    /// Empties the panels and builds them from the ladder.
    void refreshEliteUI();

    const PictureNumber* strengthShown() const { return force.get(); }
    const PictureNumber* scoreShown() const { return totalScoreSprite.get(); }
    Button* worshipButton() const { return worship.get(); }
    Button* challengeButton() const { return challenge.get(); }
    Button* boxButton() const { return box.get(); }
    Button* fightMethodLink() const { return fightMethods.get(); }
    /// The box's picture moves while the next box can be claimed.
    bool boxIsReady() const;
    bool hasNextFigure() const { return static_cast<bool>(nextFigure); }
    const Node* currentFigureShown() const;
    /// The win rewards' cells; none when every box is claimed.
    int rewardCells() const { return rewardCount; }

private:
    void initLeftDialogViews(const EliteInfo& elite);
    void initMiddleDialogViews(const EliteInfo& elite);
    void addRewardGrid(Node& card, const EliteInfo& elite);
    void refreshWorshipUI();
    void refreshForceUI();
    void refreshRewardUI();
    void worshipPressed();
    void showBuyTips();
    void challengePressed();
    void fightOver(ReportID report);
    void wonFight();
    void boxPressed();
    void boxOpened(bool withEffect);

    HallOfFameLayer& hall;
    Handle<Node> boxPlace;
    Handle<DynamicActionSprite> currentFigure, nextFigure;
    Handle<DynamicSprite> boxStill;
    Handle<DynamicActionSprite> boxPicture;
    Handle<PictureNumber> force, totalScoreSprite;
    Handle<Label> worshipLabel;
    Handle<Button> stars, worship, challenge, box, fightMethods;
    bool challengeDone = true;
    /// Opens the challenge again when its fight is never answered.
    Timer challengeWait;
    int difficultyLevel = 1;
    int rewardCount = 0;
};

/// The prefix of a player figure's animations: its model as a costumed role, its costume or its inner-force round.
std::string eliteActionPrefix(int heroId, int innerforceRound, int fashionId);

}  // namespace ink
