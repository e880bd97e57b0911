/*
 * Shows a scrolling list with one row for each fight report in the packet, giving the name, the
 * level and a button that plays the fight. All rows are built in the constructor from the packet,
 * which is not kept; a button needs only the report's id. Pressing one closes the popup and starts
 * the replay.
 */
#include "game/screens/halloffame/StrategyPopup.h"

#include "game/screens/battle/SingleBattleLayer.h"
#include "game/state/ReportRequest.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Stacking.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

constexpr Size SIZE{250, 260};
constexpr Size LIST{210, 150};
constexpr Size ROW{204, 34};
// Leaves a gap of 4 between rows 34 high.
constexpr double ROW_PITCH = 38;
constexpr Color LEVEL_COLOR{255, 255, 162};
constexpr Color NAME_CYAN{0, 255, 255};

}  // namespace

void StrategyPopup::show(const Packet_s2c_PkElite_QueryReport& reports, const std::string& eliteName) {
    openScreen<StrategyPopup>(reports, eliteName);
}

StrategyPopup::StrategyPopup(const Packet_s2c_PkElite_QueryReport& reports, const std::string& eliteName)
    : Dialog(SIZE, "UI/ui_13_58.png", Z_POPUP) {
    setTitle(commonText("boss.label.fightMethod"));
    panel()
        .add<Label>(commonText("halloffame.strategyTitle", "", eliteName), 9, TEXT_PLAIN)
        .boxed({195, 35}, Align::Left)
        .at(SIZE.width / 2, 204);

    panel().add<DynamicScale9Sprite>("UI/ui_13_508.png", LIST).at(SIZE.width / 2, 110);
    auto& list =
        panel().add<ScrollView>(Size{LIST.width - 6, LIST.height - 6}).anchored(Anchor::Center).at(SIZE.width / 2, 110);
    const int count = static_cast<int>(reports.reports.size());
    // The content is never lower than the window's 144, so that a short list starts at the top
    // edge. Three reports need 114 and get 144; five get 190 and can be scrolled. With none, the
    // list is just empty.
    list.setContentSize({LIST.width - 6, std::max(LIST.height - 6, ROW_PITCH * count)});
    const double top = list.content().size().height;
    for (int at = 0; at < count; ++at) {
        const EliteReportEntry& entry = reports.reports.at(static_cast<std::size_t>(at));
        // The y axis points up, so rows are counted down from the content's top: with five reports
        // the first is centred at 190 - 19 = 171 and the second at 133.
        auto& row = list.content()
                        .add<DynamicScale9Sprite>("UI/ui_13_349_1.png", ROW)
                        .at(list.content().size().width / 2, top - ROW_PITCH * at - ROW_PITCH / 2);
        row.add<Label>(entry.name, 10, NAME_CYAN).anchored(Anchor::Left).at(10, ROW.height / 2).fitted(96);
        row.add<Label>("lv." + std::to_string(entry.level), 10, LEVEL_COLOR)
            .anchored(Anchor::Left)
            .at(110, ROW.height / 2);
        // Copied out because `entry` refers into the caller's packet, which need not live until
        // the button is pressed.
        const ReportID report = entry.report_id;
        auto& view = row.add<Button>(Size{36, 26},
                                     [this, report] {
                                         close();
                                         SingleBattleLayer::playReport(
                                             ReportRequest{.id = report, .showType = ReportShowType::OverScene});
                                     })
                         .at(ROW.width - 24, ROW.height / 2);
        view.add<DynamicSprite>("UI/ui_4_195.png").at(view.size().center());
        views.emplace_back(view);
    }
    panel()
        .add<PictureButton>(buttonPair("UI/ui_7_65"), Size{64, 24}, [this] { close(); })
        .at(SIZE.width / 2, 20)
        .captioned(commonText("common.label.exit"), 10);
}

const UnlistedScreen<StrategyPopup> unlisted{"lists the fights of the elite that the ladder faces"};

}  // namespace ink
