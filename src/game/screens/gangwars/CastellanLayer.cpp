/*
 * Opens the castellan's panel from a talk on the map, once the player's gang and its city are
 * confirmed. The panel shows one text at a time, rules or rewards, in a shared title and body, and
 * the button for the other text replaces the one just used. Looking up the cities closes the
 * panel, queries the city war and opens the city list.
 */
#include "game/screens/gangwars/CastellanLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/gangwars/CastellanInfoLayer.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// The order decides the tip: a player without a gang hears that first, and only a gang member
// hears that his gang has no city. A city id of zero or below counts as none.
void greetCastellan(const NpcTalk&) {
    if (g_leadHero.iGangId == 0) return showTip("GANG_79");
    if (g_leadHero.gangCityID <= 0) return showTip("GANG_80");
    CastellanLayer::show();
}
const NpcScreen opensCastellan{NpcFunction::Castellan, greetCastellan};

constexpr Size PANEL{348, 103.5};
constexpr Size BUTTON{68.5, 27.5};
constexpr double CAPTION_SIZE = 10;
constexpr double TEXT_LEFT = 66, TEXT_WIDTH = 210;

const UnlistedScreen<CastellanLayer> unlisted{"he talks on the gang's city map, to a gang that holds it",
                                              CastellanLayer::show};

}  // namespace

void CastellanLayer::show() {
    if (findOpen<CastellanLayer>()) return;
    openScreen<CastellanLayer>();
}

CastellanLayer::CastellanLayer() : Dialog(PANEL, "UI/ui_13_7.png") {
    panel().add<DynamicSprite>("TaskHead/1030109.png").sized(58, 58).anchored(Anchor::BottomLeft).at(6, 14);
    title = panel().add<Label>("", 12, Color::ORANGE).anchored(Anchor::TopLeft).at(TEXT_LEFT, PANEL.height - 10);
    title->fitted(TEXT_WIDTH);
    info = panel()
               .add<Label>("", 9, TEXT_DESCRIPTION)
               .anchored(Anchor::TopLeft)
               .at(TEXT_LEFT, PANEL.height - 28)
               .boxed({TEXT_WIDTH, 66}, Align::Left, VerticalAlign::Top);

    const double buttonX = PANEL.width - BUTTON.width / 2 - 4;
    const auto addButton = [this, buttonX](std::string_view key, double y, Button::Callback onTap) -> Button& {
        auto& button = panel().add<TextButton>(buttonTrio("UI/ui_7_19"), "", std::move(onTap), BUTTON).at(buttonX, y);
        button.captioned(commonText(key), CAPTION_SIZE);
        return button;
    };
    addButton("castellan.label.lookup", 62, [this] { lookUp(); });
    // The rewards and the rules take turns in one place.
    rewardsButton = addButton("castellan.label.reward", 26, [this] { showRewards(); });
    // Both buttons stand at the same height of 26, so one of them must be hidden at any time. The
    // call to showRules below sees to that, and also fills the title and text, which were created
    // empty.
    rulesButton = addButton("castellan.label.rule", 26, [this] { showRules(); });
    showRules();
}

void CastellanLayer::showRules() {
    rulesButton->setVisible(false);
    rewardsButton->setVisible(true);
    title->setText(commonText("castellan.label.rule0"));
    info->setText(commonText("castellan.label.rule1"));
}

void CastellanLayer::showRewards() {
    rewardsButton->setVisible(false);
    rulesButton->setVisible(true);
    title->setText(commonText("castellan.label.reward"));
    info->setText(commonText("castellan.label.reward1"));
}

// The gang is checked again here because the panel can also be opened through show, which checks
// nothing. Without a gang the panel stays open and no query is sent.
void CastellanLayer::lookUp() {
    if (g_leadHero.iGangId == 0) return showTip("castellan.label.noGangtip");
    close();
    send(Packet_C2S_CityWarQuery{});
    CastellanInfoLayer::show();
}

}  // namespace ink
