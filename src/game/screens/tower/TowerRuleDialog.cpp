/*
 * Shows the tower's rules, as the tables word them, in a small titled dialog whose one button
 * closes it.
 */
#include "game/screens/tower/TowerRuleDialog.h"

#include "game/tables/xml_towerScene.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Strings.h"

namespace ink {

void TowerRuleDialog::show() {
    openScreen<TowerRuleDialog>();
}

TowerRuleDialog::TowerRuleDialog() : Dialog({348, 190}, "UI/ui_13_51.png") {
    constexpr double MARGIN = 22;
    setTitle(commonText("tower.label.ruleTipTitle"));
    // The table's break marks become newlines before wrapping. The label is 348 - 2 * 22 = 304
    // wide and hangs from its top left corner, so longer rules grow downwards.
    panel()
        .add<Label>(replaceAll(g_tower->rule, "<br>", "\n"), 10)
        .wrapped(348 - 2 * MARGIN)
        .anchored(Anchor::TopLeft)
        .at(MARGIN, 190 - 40);
    panel()
        .add<TextButton>(buttonPair("UI/ui_7_9"), commonText("common.label.close"), [this] { close(); })
        .at(348 / 2.0, 24);
}

const UnlistedScreen<TowerRuleDialog> unlisted{"opened from a tower floor", [] { TowerRuleDialog::show(); }};

}  // namespace ink
