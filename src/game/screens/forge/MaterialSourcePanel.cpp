#include "game/screens/forge/MaterialSourcePanel.h"

#include <cmath>

#include "game/entry/Navigation.h"
#include "game/formulas/composition.h"
#include "game/state/ChampionStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_equipComposite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Window.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

enum class Source { Blacksmith = 1, Shop = 2, BossLadder = 3, Championship = 13 };

/// The first clear of one floor or another. The floors 80 and 120 (kinds 16 and 17) lead to the tower like the others,
/// not to the instance list that every kind without a source of its own leads to.
bool isTowerSource(int kind) {
    return kind == 11 || kind == 12 || (kind >= 14 && kind <= 17);
}

void goToSource(int kind) {
    if (isTowerSource(kind)) return take(TowerFloorEntry{});
    switch (static_cast<Source>(kind)) {
        case Source::Blacksmith: return openMenuScreen(MenuSlot::Estate);
        case Source::Shop: return;
        case Source::BossLadder: return goTo(Destination::BossLadder);
        case Source::Championship:
            return goTo(g_isChampionshipStatrt ? Destination::Championship : Destination::ChampionshipRules);
    }
    openMenuScreen(MenuSlot::Instances);
}

}  // namespace

MaterialSourcePanel::MaterialSourcePanel(const CompositeMaterial& material, Node& covered) : covered(covered) {
    // A window that its button opens must get the touches first.
    setTouchPriority(TOUCH_WINDOW);
    sized(covered.size()).anchored(covered.anchor()).at(covered.position());
    covered.setVisible(false);

    addBacking(*this, "UI/ui_13_237.png");
    add<ItemIcon>(material.id).at(26, height() - 28);

    // The box holds whole lines, so that the one at its foot is never cut across; the rest scrolls into view.
    constexpr double FONT = 9, TOP = 7;
    const double line = LINE_HEIGHT * FONT;
    const Size box{width() - 56, std::floor((height() - 35 - TOP) / line) * line};
    auto& view = add<ScrollView>(box).at(51, height() - TOP - box.height);
    auto& text = view.content()
                     .add<Label>(materialHint(material), FONT, TEXT_PLAIN)
                     .anchored(Anchor::BottomLeft)
                     .wrapped(box.width);
    view.setContentSize(text.size());

    const auto leave = [&material] {
        if (const int* kind = material.types.find(1)) goToSource(*kind);
    };
    add<TextButton>(commonText("equip.label.getMatrial"), leave, Size{96, 24}).at(width() / 2, 19);
}

void MaterialSourcePanel::onExit() {
    if (covered) covered->setVisible(true);
}

}  // namespace ink
