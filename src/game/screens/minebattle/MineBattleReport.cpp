/*
 * Shows the fights of the current visit in a panel that slides in from above, each with a link
 * that plays its report. show() takes the list from the open mine battle, and the constructor lays
 * out all the rows before the slide begins. The rows are built only there, so a fight booked while
 * the panel is open appears when it is next opened. Closing runs the slide backwards and removes
 * the screen at its end.
 */
#include "game/screens/minebattle/MineBattleReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Utf8.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double FIRST_ROW_BELOW_TOP = 16, TEXT_LEFT = 12, TEXT_WIDTH = 320, LINK_GAP = 3;
constexpr double FONT_SIZE = 10;
constexpr double CONTENT_MARGIN = 8;
constexpr Color LINK{255, 222, 80};

/// Puts the link after the last word of the line, as in running text; it begins a line of its own when the rest of
/// the last one cannot hold it.
void placeAfter(Node& link, const Label& line) {
    const Node& rows = *line.parent();
    // The position is counted in characters, not bytes, so the UTF-8 text is converted before its
    // length is taken. The result is in the label's own space and goes by way of the screen into
    // that of the rows, where the link lives.
    const Point end = rows.toLocal(line.toScreen(line.characterPosition(toCodePoints(line.text()).size())));
    const double lineStep = line.layout().fontSize * LINE_HEIGHT;
    // The right limit is 12 + 320 = 332. A line ending at 290 with a link 40 wide would reach 333,
    // so the link moves to the next line.
    const bool fits = end.x + LINK_GAP + link.width() <= TEXT_LEFT + TEXT_WIDTH;
    link.setAnchor(Anchor::Left);
    link.setPosition(fits ? Point{end.x + LINK_GAP, end.y} : Point{TEXT_LEFT, end.y - lineStep});
}

}  // namespace

void MineBattleReport::show() {
    if (const auto* map = findOpen<MineBattleLayer>()) openScreen<MineBattleReport>(map->reports());
}

double MineBattleReport::contentHeight(std::size_t count) {
    // Returns early because `count - 1` is unsigned and would wrap round to a huge number at 0.
    if (count == 0) return LIST.height;
    // Seven fights need 168 + 18 + 8 = 194 and get the full 214 of the list; eight need 221, and
    // the list begins to scroll.
    const double rowsHeight = ROW_HEIGHT * double(count) + ROW_GAP * double(count - 1) + CONTENT_MARGIN;
    return std::max(rowsHeight, LIST.height);
}

MineBattleReport::MineBattleReport(const std::vector<MineBattleReportEntry>& reports) {
    const Point place = SCREEN_CENTER;
    panel = add<DynamicSprite>("UI/ui_13_604.png").sized(PANEL).at(place + Point{0, SLIDE});
    panel->add<DynamicSprite>("UI/ui_4_113_1.png").at(PANEL.width / 2, PANEL.height - 2);
    panel->add<DynamicSprite>("UI/ui_4_113_1.png").at(PANEL.width / 2, 2).setFlipY(true);
    rows = panel->add<ScrollView>(LIST).at(1, 2);
    panel->add<CloseButton>([this] { close(); }, CloseButton::PANEL).at(PANEL.width - 6, PANEL.height - 6);
    loadReportList(reports);
    isOpen = true;
    panel->run(moveBy(SLIDE_SECONDS, {0, -SLIDE}));
}

void MineBattleReport::loadReportList(const std::vector<MineBattleReportEntry>& reports) {
    if (reports.empty()) return;
    rows->content().removeAllChildren();
    const double height = contentHeight(reports.size());
    rows->setContentSize({LIST.width, height});
    // Rows go downwards from the top, as y grows upwards. With two fights the content is 214 high
    // and the rows stand at 198 and 171.
    double y = height - FIRST_ROW_BELOW_TOP;
    for (const MineBattleReportEntry& entry : reports) {
        // A row stands where its first line does; a text too long for one goes on below it.
        const Label& line = rows->content()
                                .add<Label>(entry.text, FONT_SIZE)
                                .anchored(Anchor::TopLeft)
                                .at(TEXT_LEFT, y + FONT_SIZE * LINE_HEIGHT / 2)
                                .wrapped(TEXT_WIDTH);
        // Copied for the link, which can be tapped long after the entry's reference has ended.
        const ReportID id = entry.report_id;
        placeAfter(rows->content().add<WordButton>(
                       joinWords({"[", commonText("battle.label.report"), "]"}), FONT_SIZE, LINK,
                       [id] { SingleBattleLayer::playReport({.id = id, .isGetReward = false, .isPass = true}); }),
                   line);
        y -= ROW_HEIGHT + ROW_GAP;
    }
    rows->scrollToStart();
}

void MineBattleReport::close() {
    // A second close during the slide is dropped, so the panel is neither moved nor removed twice.
    if (!isOpen) return;
    isOpen = false;
    panel->run(sequence(moveBy(SLIDE_SECONDS, {0, SLIDE}), call([this] { removeFromParent(); })));
}

const UnlistedScreen<MineBattleReport> unlisted{"a panel of the mine battle's scene, which keeps the fights it lists"};

}  // namespace ink
