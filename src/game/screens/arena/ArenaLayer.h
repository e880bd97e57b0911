#pragma once

#include "game/state/ArenaStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ArenaLadder;
class ArenaReports;
class CountdownLabel;
class PictureBar;
class PictureNumber;

/// The arena, a scene of its own: the ladder of opponents, the player's standing, today's challenges, the cooldown,
/// the daily reward, the way to the prestige shop and the two lists of fights. Closing it returns to the map.
class ArenaLayer : public ModalScreen {
public:
    /// Asks for the arena behind the busy indicator; the reply opens it.
    static void enter();
    /// Builds the arena from its store in a new scene.
    static void show();

    ArenaLayer();

    const ArenaLadder& opponents() const { return *ladder; }

    /// Back to the world, by the role's map.
    void close() override;

    /// The arena's music, which each fight's playback also gives back when its result closes.
    static void resumeBackgroundMusic();
    /// Plays a fight's report, and gives the music back after it.
    static void playFight(ReportID report);
    /// Today's reward in its popup. A claim granted closes the popup that claimed it, not another reward's opened
    /// since.
    static void offerReward();

protected:
    void onExit() override;

private:
    void buildBanner();
    void buildCounters();
    void buildButtonRow();
    void refreshUI();
    void refreshCDState();
    void showGold();
    void changed(const ArenaEvent& event);
    void challenge(const ArenaPKObject& card);
    void buyChallengeTimes();
    void killPKCDTime();
    void clearPKCDResult(bool cleared);

    Handle<Label> winCount, ranking, prestige, challenges, gold;
    Handle<DynamicSprite> title;
    Handle<PictureBar> rankBar;
    Handle<Button> buyButton, rewardButton, clearButton;
    Handle<Label> cooldownCaption;
    Handle<CountdownLabel> cooldown;
    Handle<ArenaLadder> ladder;
    Handle<ArenaReports> reports;
};

}  // namespace ink
