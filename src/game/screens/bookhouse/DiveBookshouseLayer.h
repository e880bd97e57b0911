#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/screens/map/FigureMap.h"
#include "game/toolkit/FunctionMenuPlace.h"

namespace ink {

class CountdownLabel;
class DiveGuardian;
class ScrollView;
class TickBox;
struct BookHouseFloor;

/// The dive into the house chosen in the lobby, over the lobby: the hero walks inside the house's ellipse among
/// guardians that roam their circles and fights them one at a time for book resources, while the dive's time runs.
/// The dive ends once, by its last guardian, by the player or by its time, and the result panel takes over.
class DiveBookshouseLayer : public FigureMap {
public:
    /// Called when the lobby's entry check has let the player in.
    static void create(int houseId);

    explicit DiveBookshouseLayer(int houseId);

    const int houseId;

    /// The guardians still standing, by area id.
    const std::map<int, Handle<DiveGuardian>>& guardians() const { return guardianItems; }
    bool isAutoFighting() const { return m_bAutoFight; }
    bool isHeroDown() const { return m_bMainHeroDie; }
    /// What this dive has gathered of a kind.
    int gathered(int kind) const;
    Node& autoFightBox() const;
    const Label& lifeLine() const;
    const Label& totalTime() const;
    /// The counter of a kind of the house; throws for another kind.
    const Label& counter(int kind) const { return *counters.at(kind); }
    ScrollView& reports() const { return *reportView; }
    Node& menuToggle() const { return *toggle; }
    Node& closeControl() const { return *closer; }

    /// Re-places the guardians of one third of the areas; the timer calls it every 3 s.
    void updateNpcPosition();

protected:
    void onEnter() override;
    void onExit() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    // Setting up, walking, the guardians and the countdowns (DiveBookshouseLayer.cpp)
    const BookHouseFloor* house() const;
    void initUI();
    void initCounters();
    void initMenu();
    void talkAtTheDoor();
    void showEnterResult();
    void createMainHero(const Packet_s2c_BooksHouse_Enter& entered);
    void createAllNpc();
    bool adjustPoint(Point onScreen) const;
    void mainRoleMove(Point destination, bool fight);
    void addAfterImage(int tick, Point from, Point to);
    void randNpcPositon(int areaId);
    void autoFight();
    void attackNpc();
    void killNPC(int areaId);
    void autoFightCallback(bool on);
    void menuExpand();
    void closeCallback();
    void fightCooldownOver();
    void lifeCountdownTicked();
    void heroUp();
    void playMusic() const;

    // Fights, reports and the end (DiveBookshouseLayerFights.cpp)
    void fight();
    void showFightResult(const DiveFight& fought);
    void updateReport(const DiveFight& fought);
    void addReportLine(std::unique_ptr<Node> line);
    void flyResource(int kind, Point from);
    void restartCountdowns();
    void updateMoney();
    void updateGold();
    void updateResLabel();
    void playMainHeroGDAnimation();
    void gameOver();

    bool atTheDoor = false;
    bool m_bAutoFight = true;
    bool m_bMainHeroDie = false;
    MenuState m_bMenuState = MenuState::MENU_STATE_OFF;
    /// Gathered in this dive, by kind.
    /// The fight countdown that the enter reply stores, which starts no count, until the first fight's.
    std::optional<int> m_iCDTimeFight;
    std::optional<int> m_iCurNpc;
    int reportLines = 0;

    std::map<int, Handle<DiveGuardian>> guardianItems;
    std::map<int, Handle<Label>> counters;
    Handle<Node> guardianLayer;
    Handle<Label> money, gold;
    Handle<CountdownLabel> fightCD, lifeCD, totalCD;
    Handle<TickBox> autoBox;
    Handle<ScrollView> reportView;
    Handle<Button> toggle;
    Handle<Node> menuRow, menuColumn, closer;
    Timer ghostTimer, wanderTimer;
};

}  // namespace ink
