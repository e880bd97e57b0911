#include "game/screens/godweapon/GraveStrategyDialog.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/state/GraveStore.h"
#include "game/tables/xml_godWeapon.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{300, 250};
constexpr double ROW_HEIGHT = 24;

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
    panel()
        .add<Label>(commonText("tower.label.strategyText", "", weaponName), 10, TEXT_DESCRIPTION)
        .at(FRAME.width / 2, FRAME.height - 44)
        .fitted(FRAME.width - 30);
    double y = FRAME.height - 70;
    for (const GraveStrategy& play : strategies.plays) {
        panel().add<Label>(play.name, 11, colorByInnerLevel(play.if_lvl)).anchored(Anchor::Left).at(24, y).fitted(110);
        panel().add<Label>(fmt::format("lv.{}", play.role_lvl), 11, TEXT_PLAIN).at(160, y);
        const ReportID report = play.report_id;
        panel()
            .add<TextButton>(
                commonText("godWeapon.label.view"),
                [this, report] {
                    removeFromParent();
                    replayGraveStrategy(report);
                },
                Size{56, 22})
            .at(FRAME.width - 50, y);
        y -= ROW_HEIGHT;
    }
    panel().add<TextButton>(commonText("common.label.exit"), [this] { removeFromParent(); }).at(FRAME.width / 2, 22);
}

}  // namespace ink
