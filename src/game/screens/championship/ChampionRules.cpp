/*
 * Two dialogs of one size each show a single rules text in a scrolling block, with a close button
 * below it. They share the panel size and addRules, and differ in their art, heading and text key.
 * Neither reads any championship state, so they can open before it is loaded.
 */
#include "game/screens/championship/ChampionRules.h"

#include "game/entry/Navigation.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TextColumn.h"

namespace ink {
namespace {

// This destination leads to ChampionLayer alone; ChampionRuleDialog is opened directly by a button
// of ChampionshipLayer.
const Entrance toRules{Destination::ChampionshipRules, ChampionLayer::show};

constexpr Size RULES{320, 220};
constexpr double MARGIN = 20;

/// The rules as one wrapped block that scrolls when it is long.
void addRules(Node& panel, const char* key, double top, double bottom) {
    // Both bounds are heights above the panel's foot, so top must exceed bottom: 180 and 50 give a
    // block 280 wide and 130 high.
    auto& rules = panel.add<TextColumn>(Size{RULES.width - 2 * MARGIN, top - bottom}).at(MARGIN, bottom);
    rules.addText(commonText(key), 10, TEXT_PLAIN, 0, 4);
    rules.finish();
}

}  // namespace

void ChampionRuleDialog::show() {
    openScreen<ChampionRuleDialog>();
}

ChampionRuleDialog::ChampionRuleDialog() : Dialog(RULES, "UI/ui_13_58.png") {
    // The backing spans heights 44 to 188, so it frames the text's 50 to 180; move them together.
    addBacking(panel().add().sized(RULES.width - 24, RULES.height - 76).anchored(Anchor::BottomLeft).at(12, 44),
               "UI/ui_13_620.png");
    setTitle(commonText("champion.label.title"));
    addRules(panel(), "CHAMPIONSHIP_26", RULES.height - 40, 50);
    panel()
        .add<TextButton>(buttonPair("UI/ui_7_65"), commonText("common.label.close"), [this] { close(); })
        .at(RULES.width / 2, 24);
}

void ChampionLayer::show() {
    openScreen<ChampionLayer>();
}

ChampionLayer::ChampionLayer() : Dialog(RULES, "UI/ui_13_590.png") {
    setTitlePicture("UI/494.png");
    panel().add<DynamicSprite>("UI/492.png", Size{200, 18}).at(RULES.width / 2, RULES.height - 50);
    // The text starts at 158, just under the picture centred at 170.
    addRules(panel(), "CHAMPION_SHIP_RULE", RULES.height - 62, 50);
    panel()
        .add<PictureButton>(buttonTrio("UI/ui_7_97"), Size{80, 28}, [this] { close(); })
        .at(RULES.width / 2, 26)
        .withPicture("UI/493.png");
}

const UnlistedScreen<ChampionRuleDialog> unlistedRules{"opened from the championship's screen",
                                                       [] { ChampionRuleDialog::show(); }};
const UnlistedScreen<ChampionLayer> unlistedPreStart{"opened by a link while the championship has not started",
                                                     [] { ChampionLayer::show(); }};

}  // namespace ink
