#include "game/screens/heroes/TokenExchangeLayer.h"

#include "game/formulas/Colors.h"
#include "game/screens/heroes/TavernScreen.h"
#include "game/state/Recruitment.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PANEL{348, 232}, ROW{320, 41};
/// The rows' captions are the texts that follow the title's.
constexpr int TITLE_TEXT = 78;

}  // namespace

/// As the tavern opens it, with nothing to refresh on the way back.
const ListedScreen<TokenExchangeLayer> listed{[] { openScreen<TokenExchangeLayer>([] {}); }};

TokenExchangeLayer::TokenExchangeLayer(std::function<void()> onClosed)
    : Dialog(PANEL, "UI/ui_13_679.png"), onClosed(std::move(onClosed)) {
    setTitle(commonText("R_78"), 13, Color::YELLOW);
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) addRow(level);
    addLegend();

    showCounts(heldOrderTokens());
    orderTokensExchanged.connect(*this, [this] { showCounts(exchangedOrderTokens); });
}

void TokenExchangeLayer::addRow(int level) {
    constexpr double MIDDLE = ROW.height / 2;
    auto& row = panel().add<DynamicSprite>("UI/ui_13_680.png").sized(ROW).at(PANEL.width / 2, 227 - 45 * level);
    row.add<DynamicSprite>(tokenIcon(level)).at(24, MIDDLE);
    counts[level - 1] = row.add<Label>("", 11, TEXT_PLAIN).anchored(Anchor::Left).at(44, MIDDLE).fitted(44);
    row.add<Label>(numberedText("recurite.order.level", level), 11, qualityColor(level)).at(160, MIDDLE).fitted(136);

    const auto exchange = [level] { exchangeOrderTokens(orderTokenItem(level)); };
    row.add<TextButton>(buttonPair("UI/ui_7_10"), "", exchange, Size{74, 26})
        .at(274, MIDDLE)
        .captioned(numberedText("R_", TITLE_TEXT + level), 11, TEXT_HEADING);
}

void TokenExchangeLayer::addLegend() {
    constexpr double Y = 16;
    for (int level = 1; level < ORDER_TOKEN_LEVELS; ++level) {
        const double x = 100 * level - 50;
        panel().add<Label>("5", 10, TEXT_PLAIN).at(x, Y);
        panel().add<DynamicSprite>(tokenIcon(level)).sized(16, 16).at(x + 12, Y);
        panel().add<Label>("=1", 10, TEXT_PLAIN).at(x + 28, Y);
        panel().add<DynamicSprite>(tokenIcon(level + 1)).sized(16, 16).at(x + 44, Y);
    }
}

void TokenExchangeLayer::showCounts(const TokenCounts& held) {
    for (std::size_t index = 0; index < held.size(); ++index) counts[index]->setText(std::to_string(held[index]));
}

void TokenExchangeLayer::close() {
    removeFromParent();
    if (onClosed) onClosed();
}

}  // namespace ink
