#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

struct Countdown;
class CountdownLabel;
class CountdownRun;
class InkColorLabel;
class Label;
class ScrollView;
class Toggle;

/// One line of a war map's rank board.
struct RankBoardRow {
    int rank{};
    std::string name;
    /// What the line shows after the name, such as the damage dealt.
    std::string score;
};

/// What a war map puts in its frame. A button without an action is left out.
struct WarMapFrameSetup {
    std::function<void()> onRole, onStrengthen, onInnerForce, onClose;
    /// The two switches of the side panel, with their state at the start.
    bool showHealth = true, showNames = true;
    std::function<void(bool)> onShowHealth, onShowNames;
    /// Of the revival and fight-cooldown lines.
    double sideFontSize = 10;
    /// The revivals left, on a field that counts them; a field that does not has only the fight cooldown.
    bool showsRevivals = true;
    /// Of the fight state line.
    double fightStateFontSize = 12;
    /// Of the switches' boxes, against their pictures.
    double switchScale = 0.7;
};

/// The head-up frame that the war maps share over their scrolling ground: the side panel with the life-bar and name
/// switches, the revivals left and the fight cooldown; the rank board, whose top line repeats the player's own; the
/// two status lines (the phase with its clock, and the player's fight state with its clock); and the buttons to the
/// hero, strengthening and inner-force windows and out of the map.
class WarMapFrame : public Node {
public:
    static constexpr Size RANK_PANEL{183.5, 83.5};
    /// The rank board hangs from the top right corner; what runs along the top keeps left of it.
    static constexpr double RANK_PANEL_RIGHT = 478, RANK_PANEL_LEFT = RANK_PANEL_RIGHT - RANK_PANEL.width;
    static constexpr double RANK_ROW_HEIGHT = 16.5;
    /// The side panel at the top left, clear of the status bar's VIP badge and recharge button too, which hang below
    /// its picture and take taps there.
    static constexpr Size SIDE_PANEL{109.5, 59.5};
    static constexpr double SIDE_PANEL_TOP = 229, SIDE_PANEL_FOOT = SIDE_PANEL_TOP - SIDE_PANEL.height;
    static constexpr int RANK_ROWS_SHOWN = 4;

    explicit WarMapFrame(const WarMapFrameSetup& setup);
    ~WarMapFrame() override;

    /// The first status line: the phase, then the time it has left, which is left empty at 0. The clock reads the war's
    /// countdown from `read` once a second from now on, and at once when it is shown.
    void setPhase(std::string_view phase);
    void followPhaseClock(std::function<Countdown()> read);
    void showPhaseClock();
    /// The second status line: the player's state in a fight, and its clock.
    void setFightState(std::string_view state, std::string_view clock);
    void setRevivals(std::string_view text);
    /// The fight cooldown counts down by itself, and at 0 says that the player may fight. Set, it shows at once;
    /// moved, at the frame's next second, as the map's other clocks show a change.
    void setFightCooldown(Countdown cooldown);
    void moveFightCooldown(Countdown cooldown);

    /// Rows in rank order. The player's row is marked, and repeated on the top line; the top line stays empty when the
    /// player has none. The board is as high as `entries` lines and the top one, where a ranking holds more entries
    /// than it shows rows (it stops at the first without damage); by default, as the rows.
    void showRanks(const std::vector<RankBoardRow>& rows, std::string_view ownName,
                   std::optional<std::size_t> entries = std::nullopt);

    // What the map and its tests read back.
    const Label& phaseLine() const;
    const Label& fightStateLine() const;
    const Label& revivals() const { return *revivalsLabel; }
    const Label& fightCooldown() const;
    /// Where on the screen the buttons on the frame's foot begin, for the map's chat strip to keep clear of them.
    std::optional<double> footLeft() const;
    /// The board takes drags only when its lines are more than it shows.
    bool rankBoardScrolls() const { return boardScrolls; }
    /// The lines of the board from the top, the own line first ("" when it is empty).
    std::vector<std::string> rankLines() const;

private:
    void buildSidePanel(const WarMapFrameSetup& setup);
    void buildButtons(const WarMapFrameSetup& setup);
    Node& addRankRow(Node& content, double top, const RankBoardRow& row, bool isOwn);

    Handle<InkColorLabel> phaseLabel, fightLabel;
    Handle<Label> revivalsLabel;
    Handle<CountdownLabel> cooldownLabel;
    std::unique_ptr<CountdownRun> phaseClock;
    Handle<ScrollView> board;
    /// The leftmost button on the foot, if any.
    Handle<Node> firstButton;
    std::vector<std::string> lines;
    bool boardScrolls = false;
};

}  // namespace ink
