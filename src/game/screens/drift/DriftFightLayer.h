#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/state/DriftStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class DynamicActionSprite;
class Label;
class MapAvatar;
class PictureNumber;
class ScrollView;
class WalkingNpcFigure;
struct RewardBundle;

/// The raft's run, in a scene of its own: the team rides the river while bandits jump on; the player walks about the
/// raft, walks up to a bandit to fight it (or lets auto fight pick one), may call an assassin or buy a boost, and sees
/// the end panel when the server ends the run.
class DriftFightLayer : public ModalScreen {
public:
    /// Seconds of the countdown before the raft sets off.
    static constexpr int READY_SECONDS = 10;
    /// Seconds after each of the player's own fights before auto fight picks the next.
    static constexpr int FIGHT_COOL_DOWN = 2;

    DriftFightLayer();

    /// Asks to leave the run: the server's exit notice takes the player back to the lobby.
    void close() override;

    /// The figure of a bandit or assassin on the raft; null once it is gone.
    WalkingNpcFigure* monsterFigure(std::int32_t npcId) const;
    MapAvatar* memberFigure(std::int64_t roleId) const;
    /// Whether the member is down after a fight.
    bool isDown(std::int64_t roleId) const;
    bool fightCoolDownOver() const;
    const Label& restoreLabel() const;
    /// Whether a fight is being shown, for which the player's taps wait.
    bool isShowingFight() const { return isFighting; }

private:
    void onExit() override;

    // The river, the raft and the figures (DriftFightLayer.cpp).
    void addRiver();
    void redraw();
    void placeMembers();
    void placeMonsters();
    void walkMonster(std::int32_t id);
    Handle<WalkingNpcFigure> pooledFigure();
    void tick(int seconds);
    void scrollRiver(double elapsed);
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Walks a member to a point of the map; the player's own walk tells the server where it stopped.
    void walkMember(std::int64_t roleId, Point web, bool fights);
    void showWalk(std::int64_t roleId);
    void showEnd();

    // The panels around the raft (DriftRaftPanels.cpp).
    void addCurrencyBar();
    void addTitle();
    void addTeamPanel();
    void refreshTeamPanel();
    void addReportPanel();
    void refreshReports();
    void addCoolDownPanel();
    void addPaidButtons();
    void addAutoFight();
    void addSideMenu();
    void toggleMenu();
    void askToLeave();

    // Fights, countdowns and the paid actions (DriftRaftFights.cpp).
    void attack(std::int32_t npcId);
    void autoFight();
    void showFight(const DriftFightBooked& booked);
    void startRestore(std::int64_t roleId, int seconds);
    void tickRestore(std::int64_t roleId, int seconds);
    void flyDrops(const DriftFight& fight, Point from);
    void boost();
    void callAssassin();

    Handle<Node> riverStrips[3];
    Handle<DynamicActionSprite> raft;
    Handle<Node> shore;
    /// Holds the members and the NPCs, ordered by depth among themselves, over the panels and the paid buttons.
    Handle<Node> heroMenu;
    Handle<PictureNumber> distanceNumber, killScoreNumber;
    Handle<Label> moneyLabel, goldLabel;
    /// The ready countdown, in the raft's step, and the player's own fight cool-down and restore, each counted from the
    /// fight that started it.
    Handle<CountdownLabel> readyLabel, fightCdLabel, restoreCdLabel;
    Handle<Node> collapsedTeam, expandedTeam, openTeamButton, closeTeamButton;
    Handle<ScrollView> reportList;
    Handle<Node> autoTick;
    Handle<Node> menuRow, menuColumn;
    Handle<Button> menuToggle;
    std::map<std::int64_t, Handle<MapAvatar>> memberFigures;
    std::map<std::int32_t, Handle<WalkingNpcFigure>> monsterFigures;
    /// The figures of the fallen NPCs, hidden, for those that come aboard later.
    std::vector<Handle<WalkingNpcFigure>> npcFactory;
    /// Where each NPC was last sent, and the NPCs that have landed on the raft.
    std::map<std::int32_t, Point> monsterGoals;
    std::set<std::int32_t> landed;
    /// The members that are down, and each member's seconds until it stands up again.
    std::map<std::int64_t, bool> isHeroDie;
    std::map<std::int64_t, int> restoreSeconds;
    std::map<std::int64_t, Timer> restoreTimers;
    int distance = 0;
    /// The seconds that the river has flowed since the raft set off, up to its minute.
    double riverSeconds = 0;
    /// A fight is being shown: the player's taps wait for it.
    bool isFighting = false;
    /// The NPC that the player's role walks to fight; 0 for none.
    std::int32_t currentKillNPC = 0;
    /// Counts the player's walks, so that an earlier walk's arrival does not fight.
    int ownWalks = 0;
    std::size_t reportsShown = 0;
    bool menuOpen = false;
    bool endShown = false;
    bool leaving = false;
};

/// Starts fetching the raft and the figures of every bandit and assassin that the cache lacks, so that the raft, which
/// shows only once it has them, need not wait long when it is ready.
void fetchDriftFigures();

/// Whether a tap at this map point lands on the raft's deck; one off it is pulled onto its nearest edge.
bool isOnDriftDeck(Point web);
Point pullOntoDriftDeck(Point web);

/// What the run brought: the player's score, the second score and the cultivation; its button leads, through the
/// item popup when items were won, back to the lobby.
class DriftEndLayer : public ModalScreen {
public:
    DriftEndLayer(int myScore, int otherScore, int xiuwei, const RewardBundle& reward, std::function<void()> onOk);

private:
    /// The items are claimed once: the panel stays up until the lobby's answer replaces the raft, and a later tap only
    /// leads on again.
    bool ledOn = false;
};

}  // namespace ink
