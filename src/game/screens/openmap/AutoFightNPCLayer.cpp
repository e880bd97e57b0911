/*
 * Lets the player set the limits of the open map's auto fight and starts it. Each number box
 * corrects its own text whenever it changes, and startHangUp copies both numbers into the global
 * settings. It then switches auto fight on, closes this dialog together with the side panel, and
 * last tells the map, if one is open.
 */
#include "game/screens/openmap/AutoFightNPCLayer.h"

#include "game/screens/openmap/HellionValueLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

constexpr Size PANEL{222.5, 166};
constexpr int HIGHEST_HEALTH_LIMIT = 99;

int staminaPool() {
    return g_leadHero.stamina_cur + g_leadHero.free_stamina;
}

// Text that does not parse as a number counts as 0.
int numberIn(const EditBox& box) {
    return static_cast<int>(parseInteger(box.text()).value_or(0));
}

}  // namespace

AutoFightNPCLayer::AutoFightNPCLayer() : Dialog(PANEL) {
    setTag(AUTOFIGHTNPC_LAYER_TAG);
    // The side panel stays lit and in use.
    setModal(false);
    if (auto* shade = findChild<ColorLayer>()) shade->removeFromParent();
    const Rect& side = HellionValueLayer::AREA;
    // Adding the anchor's share of the width puts the left edge at 73.25 + 137.5 + 2 = 212.75 for
    // whichever anchor the panel has; a centred one gives x = 324.
    panel().setX(side.x + side.width + 2 + PANEL.width * panel().anchor().x);
    setTitle(commonText("battle.label.autoFightNPCSet"), 13, {255, 255, 153});

    stamina = addNumberBox(114, "battle.label.hangUpStamina", 4, staminaPool);
    stamina->setText(staminaPool() >= 1 ? "1" : "0");
    const auto setMaxStamina = [this] { stamina->setText(std::to_string(staminaPool())); };
    panel().add<TextButton>(commonText("common.label.max"), setMaxStamina, Size{48, 22}).at(186, 114);

    health = addNumberBox(86, "battle.label.healthProtect", 3, [] { return HIGHEST_HEALTH_LIMIT; });
    health->setText(std::to_string(g_healthyProtectValue));
    panel().add<Label>("%", 12, Color{255, 255, 66}).at(166, 86);

    panel()
        .add<Label>(commonText("battle.label.healthProtectTip"), 10, Color::GREEN)
        .at(PANEL.width / 2, 56)
        .boxed({200, 30});
    panel().add<TextButton>(commonText("common.label.start"), [this] { startHangUp(); }).at(PANEL.width / 2, 22);
}

void AutoFightNPCLayer::close() {
    removeFromParent();
    closeScreen<HellionValueLayer>();
}

Claim AutoFightNPCLayer::onTouchBegan(const Touch& touch) {
    // Touches over the side panel pass on to it, which keeps its switches usable; those elsewhere
    // stop here.
    return HellionValueLayer::AREA.contains(touch.location) ? Claim::Pass : Claim::Swallow;
}

EditBox& AutoFightNPCLayer::addNumberBox(double y, std::string_view titleKey, int digits,
                                         std::function<int()> highest) {
    panel().add<Label>(commonText(titleKey), 11, TEXT_PLAIN).anchored(Anchor::Left).at(12, y).fitted(86);
    EditBox& box = panel().add<EditBox>(Size{52, 20}).at(130, y).limited(digits).digitsOnly().aligned(Align::Center);
    box.changed.connect(*this, [&box, highest = std::move(highest)] {
        // The limit is asked for at each change, so it follows the stamina of that moment: with a
        // pool of 120, typing 500 turns into 120.
        box.setText(std::to_string(std::min(numberIn(box), highest())));
    });
    return box;
}

void AutoFightNPCLayer::startHangUp() {
    g_hangUpStaminaValue = numberIn(*stamina);
    g_healthyProtectValue = numberIn(*health);
    // Both numbers are already stored here. With less than 1 stamina the dialog stays open and
    // auto fight is not switched on.
    if (g_hangUpStaminaValue < 1) return showTip("OPEN_SCENE_24");

    g_isAutoFightNPC = AutoFight::On;
    showTip("OPEN_SCENE_27");
    // This takes the dialog off the screen, so the line after it uses none of its members.
    close();
    if (auto* map = findOpen<OpenInstanceLayer>()) map->startAutoFightNPC(true);
}

const UnlistedScreen<AutoFightNPCLayer> unlisted{"belongs to the open map's scene"};

}  // namespace ink
