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
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double FIRST_ROW_BELOW_TOP = 16, TEXT_WIDTH = 270, LINK_X = 310;
constexpr double CONTENT_MARGIN = 8;
constexpr Color LINK{255, 222, 80};

}  // namespace

void MineBattleReport::show() {
    if (const auto* map = findOpen<MineBattleLayer>()) openScreen<MineBattleReport>(map->reports());
}

double MineBattleReport::contentHeight(std::size_t count) {
    if (count == 0) return LIST.height;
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
    double y = height - FIRST_ROW_BELOW_TOP;
    for (const MineBattleReportEntry& entry : reports) {
        rows->content().add<Label>(entry.text, 10).anchored(Anchor::Left).at(12, y).fitted(TEXT_WIDTH);
        const ReportID id = entry.report_id;
        rows->content()
            .add<WordButton>(joinWords({"[", commonText("battle.label.report"), "]"}), 10, LINK,
                             [id] { SingleBattleLayer::playReport({.id = id, .isGetReward = false, .isPass = true}); })
            .at(LINK_X, y);
        y -= ROW_HEIGHT + ROW_GAP;
    }
    rows->scrollToStart();
}

void MineBattleReport::close() {
    if (!isOpen) return;
    isOpen = false;
    panel->run(sequence(moveBy(SLIDE_SECONDS, {0, SLIDE}), call([this] { removeFromParent(); })));
}

const UnlistedScreen<MineBattleReport> unlisted{"a panel of the mine battle's scene, which keeps the fights it lists"};

}  // namespace ink
