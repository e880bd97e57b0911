#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_alliance.h"
#include "game/screens/alliance/AllianceOptions.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class Label;
class PictureBar;

/// The sealing panel at the foot of the screen: it gets ready over the server's readiness time and shows the seal
/// points of the gang, or of the player without one. Any touch on the screen ends the sealing but one that `spares`
/// leaves to what it lands on; leaving the map closes it without a word to the server.
class AlliSealBar : public Node {
public:
    static constexpr Size SIZE{220, 62};

    AlliSealBar(const Packet_s2c_AlliUpdateSealInfo& progress, std::function<void()> onCancel,
                std::function<bool(Point)> spares = {});

    void update(const Packet_s2c_AlliUpdateSealInfo& progress);
    /// Ends the sealing: runs the cancel operation and closes the panel.
    void cancel();

    bool isReady() const { return ready; }
    const Label& stateLine() const { return *stateText; }
    const Label& readyLine() const { return *readyText; }
    const Label& pointsLine() const { return *pointsText; }

private:
    Claim onTouchBegan(const Touch& touch) override;
    void tick();
    void showPoints(int points);

    std::function<void()> onCancel;
    std::function<bool(Point)> spares;
    const int readyTime;
    double elapsed = 0;
    bool ready = false;
    Handle<Label> stateText, readyText, description, pointsText;
    Handle<PictureBar> readyBar, pointsBar;
    Timer readiness;
};

/// The border land's panels during the seal event: the time left, the gangs' ranking with the own gang, the sliding
/// options, and the roles' ranking with the player's own line. They redraw from the seal board.
class AlliSealPanels : public Node {
public:
    explicit AlliSealPanels(const AllianceOptionHandlers& options);

    /// What the journeys read.
    std::string timeLeft() const;
    std::vector<std::string> roleLines() const;
    const Node& roleBoardBacking() const { return *roleBacking; }
    const Node& ownRoleLine() const { return *ownLine; }

private:
    void redraw();
    void drawGangs();
    void drawRoles();
    void slideOptions();

    Handle<CountdownLabel> timeValue;
    Handle<Label> gangRank, gangScore, gangName, ownRank, ownName, ownScore;
    Handle<Node> gangEmblem, gangRows, roleBoard, roleBacking, roleRows, ownLine, optionDrawer;
    /// The toggle's choice, and the one the board was laid out by: the toggle takes effect with the next ranking.
    bool isExpandScorRank = false, rolesExpanded = false, optionsShown = false;
};

/// The player's outcome of the seal event: the winning alliance, the winner and the one named second, the rank and
/// the rewards. OK leads back to the world map.
class AlliSealResultPanel : public ModalScreen {
public:
    explicit AlliSealResultPanel(const Packet_s2c_AlliSealEndRoleNtf& outcome);
};

}  // namespace ink
