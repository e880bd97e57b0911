/*
 * Shows the currencies in one row and keeps them current in two ways: silver and gold follow
 * roleValueChanged by themselves, while the token labels stay empty until the owner calls
 * showTokens.
 */
#include "game/screens/heroes/TavernPurse.h"

#include "game/formulas/Formatting.h"
#include "game/screens/heroes/TavernScreen.h"
#include "game/state/RoleStore.h"

namespace ink {

TavernPurse::TavernPurse() {
    constexpr double ROW = 305;
    setZOrder(Z_WINDOW);
    add<DynamicSprite>("UI/ui_13_674.png").sized(170, 20).at(80, ROW);
    money = add<IconLabel>("UI/ui_4_17.png", "", 10, TEXT_PLAIN).at(10, ROW);
    gold = add<IconLabel>("UI/ui_4_88.png", "", 10, TEXT_PLAIN).at(88, ROW);

    add<DynamicSprite>("UI/ui_13_673.png").sized(240, 20).at(284, ROW);
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) {
        // Level 1 has its icon at 198 and its count from 208 to 238, where the icon of level 2, 20
        // wide around 248, begins.
        const double x = 148 + 50 * level;
        add<DynamicSprite>(tokenIcon(level)).sized(20, 20).at(x, ROW);
        tokens[level - 1] = add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(x + 10, ROW).fitted(30);
    }

    showCurrencies();
    // Whichever value has changed, both labels are written again.
    roleValueChanged.connect(*this, [this](RoleValue) { showCurrencies(); });
}

void TavernPurse::showTokens(const TokenCounts& counts) {
    for (std::size_t index = 0; index < counts.size(); ++index) tokens[index]->setText(std::to_string(counts[index]));
}

void TavernPurse::showCurrencies() {
    money->setText(displayNum(g_leadHero.money));
    gold->setText(displayNum(g_leadHero.golds));
}

}  // namespace ink
