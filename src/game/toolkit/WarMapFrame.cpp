/*
 * Builds the fixed overlay of a war map once, in the constructor, and keeps handles to the parts
 * that change later. Both status lines are labels of two runs, the caption at index 0 and the
 * clock at index 1, so that either can change without the other. The phase clock asks a callback
 * for its countdown, the cooldown label counts down from the value it is handed, and the fight
 * state's clock arrives as finished text. The rank board is cleared and filled again at every
 * update, together with a plain-text copy of its lines that can be read back.
 */
#include "game/toolkit/WarMapFrame.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/MapShortcuts.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/TickBox.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkColorLabel.h"

namespace ink {
namespace {

constexpr Size RANK_ROW{180.5, WarMapFrame::RANK_ROW_HEIGHT};
constexpr Color SWITCH_TITLE{92, 222, 170}, SIDE_TEXT{255, 255, 170};

// An expired clock gives an empty text rather than zeros, so that the caption stands alone. Values
// below 0 count as expired too.
std::string clockText(int secondsLeft) {
    return secondsLeft > 0 ? dateFormate(secondsLeft, ClockFormat::MinutesSeconds) : "";
}

/// A cooldown at 0 says that the player may fight.
std::string cooldownText(int secondsLeft) {
    return secondsLeft > 0 ? clockText(secondsLeft) : commonText("battle.label.allowFight");
}

/// A line of the side panel: its title, and the value after it, which starts from `start`.
template <typename Value, typename Start>
Value& addSideLine(Node& panel, double fontSize, double y, const std::string& title, Start start) {
    // The title starts at 5 and the value 2 units after the title's end, with 5 units kept free at
    // the panel's right edge. For a title 50 wide the value starts at 57 and is fitted to 109.5 -
    // 12 - 50 = 47.5, so it ends at 104.5 at most.
    auto& titleLabel = panel.add<Label>(title, fontSize, SIDE_TEXT).anchored(Anchor::Left).at(5, y).fitted(62);
    Value& value = panel.add<Value>(start, fontSize, Color::GREEN).anchored(Anchor::Left).at(7 + titleLabel.width(), y);
    value.fitted(WarMapFrame::SIDE_PANEL.width - 12 - titleLabel.width());
    return value;
}

}  // namespace

WarMapFrame::WarMapFrame(const WarMapFrameSetup& setup) : Node(SCREEN) {
    buildSidePanel(setup);

    auto& rankPanel =
        add<DynamicSprite>("UI/ui_13_316.png").sized(RANK_PANEL).anchored(Anchor::TopRight).at(RANK_PANEL_RIGHT, 318);
    rankPanel.add<DynamicSprite>("UI/526.png").at(RANK_PANEL.width / 2, RANK_PANEL.height - 8);
    board = rankPanel.add<ScrollView>(Size{RANK_ROW.width, RANK_ROW.height * RANK_ROWS_SHOWN}).at(1.5, 1);

    phaseLabel = add<InkColorLabel>(std::vector<TextRun>{{"", Color::YELLOW}, {"", Color::YELLOW}}, 12)
                     .at(SCREEN.width / 2 + 20, 220);
    fightLabel = add<InkColorLabel>(std::vector<TextRun>{{"", Color::RED}, {"", Color::RED}}, setup.fightStateFontSize)
                     .at(SCREEN.width / 2 + 20, 204);

    buildButtons(setup);
    // Gives the board its height of one line and `lines` its empty first entry before the map has
    // a ranking to show.
    showRanks({}, "");
}

// Defined here because `CountdownRun` is only declared in the header, and the `unique_ptr` needs
// the complete type to delete it.
WarMapFrame::~WarMapFrame() = default;

void WarMapFrame::buildSidePanel(const WarMapFrameSetup& setup) {
    auto& panel =
        add<DynamicSprite>("UI/ui_13_321.png").sized(SIDE_PANEL).anchored(Anchor::TopLeft).at(2, SIDE_PANEL_TOP);
    // Each title is held to the room before the next box, or the panel's edge.
    const auto addSwitch = [&panel, scale = setup.switchScale](double x, double titleWidth, std::string_view titleKey,
                                                               bool on, std::function<void(bool)> onChange) {
        panel.add<TickBox>(on, std::move(onChange)).scaled(scale).at(x, 48);
        panel.add<Label>(commonText(titleKey), 8, SWITCH_TITLE).anchored(Anchor::Left).at(x + 8, 48).fitted(titleWidth);
    };
    // The first title runs from 17 to 54 at most, short of the second box at 64; the second runs
    // from 72 to 106, within the panel's 109.5.
    addSwitch(9, 37, "battle.label.showHealth", setup.showHealth, setup.onShowHealth);
    addSwitch(64, 34, "battle.label.showName", setup.showNames, setup.onShowNames);

    if (setup.showsRevivals)
        revivalsLabel = addSideLine<Label>(panel, setup.sideFontSize, 29, commonText("battle.label.recoverTimes"), "");
    // The revivals' title has the edition's colon in its text; the cooldown's takes the narrow one in both editions.
    cooldownLabel = addSideLine<CountdownLabel>(panel, setup.sideFontSize, 12,
                                                joinWords({commonText("battle.label.fightCD"), ":"}), Countdown{});
    cooldownLabel->worded(cooldownText).keepingStep();
    // Empty until the map has a fighter of the player's own.
    cooldownLabel->setText("");
}

void WarMapFrame::buildButtons(const WarMapFrameSetup& setup) {
    // Refers to the action in `setup` instead of copying it, which holds because the list is used
    // up within this call.
    struct Shortcut {
        ButtonArt art;
        const std::function<void()>& onTap;
    };
    double x = 200;
    for (const Shortcut& shortcut : {Shortcut{{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, setup.onRole},
                                     Shortcut{buttonPair("UI/ui_4_42"), setup.onStrengthen},
                                     Shortcut{buttonPair("UI/ui_4_45"), setup.onInnerForce}}) {
        if (!shortcut.onTap) continue;
        Button& button = addMapShortcut(*this, shortcut.art, {x, 26}, shortcut.onTap);
        if (!firstButton) firstButton = button;
        // Moves on only after a button was added, so a missing one leaves no gap: without
        // `onRole`, the strengthening button takes 200 and the inner-force button 252.
        x += 52;
    }
    if (setup.onClose) add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, setup.onClose).at(455, 24);
}

// The close button does not count here: with none of the three shortcuts there is no value, even
// if the map can be closed.
std::optional<double> WarMapFrame::footLeft() const {
    if (!firstButton) return std::nullopt;
    return firstButton->screenBounds().x;
}

void WarMapFrame::setPhase(std::string_view phase) {
    phaseLabel->setStringAtIndex(captionBeforeValue(phase), 0);
}

// Following another clock replaces the earlier one. The time is written into run 1 of the phase
// line, leaving the caption in run 0 alone.
void WarMapFrame::followPhaseClock(std::function<Countdown()> read) {
    phaseClock = std::make_unique<CountdownRun>(*phaseLabel, 1, std::move(read), clockText);
    phaseClock->showNow();
}

void WarMapFrame::showPhaseClock() {
    if (phaseClock) phaseClock->showNow();
}

void WarMapFrame::setFightState(std::string_view state, std::string_view clock) {
    fightLabel->setStringAtIndex(captionBeforeValue(state), 0);
    fightLabel->setStringAtIndex(clock, 1);
}

void WarMapFrame::setRevivals(std::string_view text) {
    // The label exists only if the setup asked for revivals; otherwise the text is dropped.
    if (revivalsLabel) revivalsLabel->setText(text);
}

void WarMapFrame::setFightCooldown(Countdown cooldown) {
    cooldownLabel->restart(cooldown);
}

void WarMapFrame::moveFightCooldown(Countdown cooldown) {
    cooldownLabel->restartAtNextSecond(cooldown);
}

const Label& WarMapFrame::phaseLine() const {
    return *phaseLabel;
}

const Label& WarMapFrame::fightStateLine() const {
    return *fightLabel;
}

const Label& WarMapFrame::fightCooldown() const {
    return *cooldownLabel;
}

// Row `i` hangs one line below its index, because the top line is reserved for the player's own
// entry. With 3 rows the content is 4 * 16.5 = 66 high and the rows hang from 49.5, 33 and 16.5.
void WarMapFrame::showRanks(const std::vector<RankBoardRow>& rows, std::string_view ownName,
                            std::optional<std::size_t> entries) {
    Node& content = board->content();
    content.removeAllChildren();
    // Index 0 stays the own line even when it is empty, so row `i` is found at `i + 1`.
    lines.assign(1, "");
    // `entries` can only make the board higher, never cut off rows: 10 entries with 4 rows give 11
    // * 16.5 = 181.5, with empty room below the rows.
    const double height = (std::max(entries.value_or(rows.size()), rows.size()) + 1) * RANK_ROW_HEIGHT;
    board->setContentSize({RANK_ROW.width, height});

    const RankBoardRow* own = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool isOwn = !ownName.empty() && rows[i].name == ownName;
        // Should a name occur twice, both rows are marked but the first one is repeated on top.
        // The pointer refers into the caller's `rows`, which must not change during this call.
        if (isOwn && !own) own = &rows[i];
        addRankRow(content, height - (i + 1) * RANK_ROW_HEIGHT, rows[i], isOwn);
        lines.push_back(fmt::format("{} {} {}", rows[i].rank, rows[i].name, rows[i].score));
    }
    if (own) {
        addRankRow(content, height, *own, true);
        lines.front() = fmt::format("{} {} {}", own->rank, own->name, own->score);
    }
    // The view holds four lines, the own line included, so three rows just fit and a fourth makes
    // the board scroll (82.5 against 66).
    boardScrolls = height > board->height();
    board->setDraggable(boardScrolls);
    board->scrollToStart();
}

Node& WarMapFrame::addRankRow(Node& content, double top, const RankBoardRow& row, bool isOwn) {
    auto& line = content.add(RANK_ROW).anchored(Anchor::TopLeft).at(0, top);
    if (isOwn) {
        line.add<DynamicSprite>("UI/ui_13_317.png").sized(RANK_ROW).anchored(Anchor::BottomLeft);
        line.add<DynamicSprite>("UI/ui_4_122.png").anchored(Anchor::Right).at(RANK_ROW.width - 2, RANK_ROW.height / 2);
    }
    const double y = RANK_ROW.height / 2;
    line.add<Label>(std::to_string(row.rank), 10, Color::YELLOW).anchored(Anchor::Left).at(2, y).fitted(22);
    // A long name shrinks to leave a space before the score.
    line.add<Label>(row.name, 10, Color::YELLOW).anchored(Anchor::Left).at(25, y).fitted(69);
    // The score may reach 164, which keeps it clear of the right-hand end at 178.5, where the own
    // row's mark is anchored.
    line.add<Label>(row.score, 10, Color::YELLOW).anchored(Anchor::Left).at(100, y).fitted(64);
    return line;
}

std::vector<std::string> WarMapFrame::rankLines() const {
    return lines;
}

}  // namespace ink
