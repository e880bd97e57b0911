#include "game/screens/godweapon/GraveStrategyDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/state/GraveStore.h"
#include "game/tables/xml_godWeapon.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size FRAME{300, 250};
constexpr double ROW_HEIGHT = 24;
/// Six rows, between the text at the top and the exit button.
constexpr double ROWS_BOTTOM = 40, ROWS_HEIGHT = 6 * ROW_HEIGHT;

}  // namespace

const UnlistedScreen<GraveStrategyDialog> unlisted{"lists the fights that the grave's server sends", [] {
                                                       const GodWeaponConfig& first = g_godWeapon->godWeapon.at(1);
                                                       GraveStrategyDialog::show(first.name, {});
                                                   }};

void GraveStrategyDialog::show(const std::string& weaponName, const GraveStrategyList& strategies) {
    openScreen<GraveStrategyDialog>(weaponName, strategies).z(Z_POPUP);
}

GraveStrategyDialog::GraveStrategyDialog(const std::string& weaponName, const GraveStrategyList& strategies)
    : Dialog(FRAME) {
    setTitle(commonText("boss.label.fightMethod"));
    // The list is left by its exit button or by a view button: it has no cross.
    closeButton().setVisible(false);
    panel()
        .add<Label>(commonText("tower.label.strategyText", "", weaponName), 10, TEXT_DESCRIPTION)
        .at(FRAME.width / 2, FRAME.height - 44)
        .fitted(FRAME.width - 30);
    // The rows stand still while they fit between the text and the exit; a longer list, which the server may send up to
    // thirty rows of, scrolls rather than run out of the window.
    const double count = static_cast<double>(strategies.plays.size());
    auto& rows = panel().add<ScrollView>(Size{FRAME.width - 20, ROWS_HEIGHT}).at(10, ROWS_BOTTOM);
    rows.setContentSize({FRAME.width - 20, std::max(ROWS_HEIGHT, ROW_HEIGHT * count)});
    double y = rows.content().size().height - ROW_HEIGHT / 2;
    for (const GraveStrategy& play : strategies.plays) {
        Node& content = rows.content();
        content.add<Label>(play.name, 11, colorByInnerLevel(play.if_lvl)).anchored(Anchor::Left).at(14, y).fitted(110);
        content.add<Label>(fmt::format("lv.{}", play.role_lvl), 11, TEXT_PLAIN).at(150, y);
        const ReportID report = play.report_id;
        content
            .add<TextButton>(
                commonText("godWeapon.label.view"),
                [this, report] {
                    removeFromParent();
                    replayGraveStrategy(report);
                },
                Size{56, 22})
            .at(FRAME.width - 60, y);
        y -= ROW_HEIGHT;
    }
    panel().add<TextButton>(commonText("common.label.exit"), [this] { removeFromParent(); }).at(FRAME.width / 2, 22);
}

}  // namespace ink
