#include "game/screens/lotteries/GoldEggSeriesDialog.h"

#include <algorithm>

#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const UnlistedScreen<GoldEggSeriesDialog> unlisted{"it counts the eggs of a series on the gold eggs' screen",
                                                   [] { openScreen<GoldEggSeriesDialog>(30, [](int) {}); }};

constexpr Size PANEL{240, 170};

}  // namespace

GoldEggSeriesDialog::GoldEggSeriesDialog(int price, std::function<void(int count)> onStart)
    : Dialog(PANEL), price(price), onStart(std::move(onStart)) {
    setTitle(commonText("EGG_2"));
    panel().add<Label>(commonText("EGG_3"), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(24, 112).fitted(90);
    // Three digits may be typed; what passes the most shows as the most at once.
    countBox = panel().add<CountField>(Size{56, 20}, 3).between(0).blankAtZero();
    countBox->at(150, 112);
    countBox->setCount(1);
    countBox->changed.connect(*this, [this] {
        if (countBox->count() > MOST_EGGS) countBox->setCount(MOST_EGGS);
        showCost();
    });
    countBox->ended.connect(*this, [this] {
        // A field left empty reads 0.
        if (countBox->count() == 0) countBox->setCount(0);
        showCost();
    });
    panel().add<Label>(commonText("EGG_4"), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(24, 82).fitted(90);
    cost = panel().add<IconLabel>("UI/ui_4_88.png", "", 10).at(124, 82);
    showCost();

    const auto most = [this] {
        countBox->setCount(std::min(MOST_EGGS, static_cast<int>(g_leadHero.golds / this->price)));
        showCost();
    };
    panel().add<TextButton>(commonText("common.label.max"), most, Size{56, 22}).at(70, 34);
    panel()
        .add<TextButton>(
            commonText("common.label.ok"), [this] { start(); }, Size{56, 22})
        .at(170, 34);
}

int GoldEggSeriesDialog::count() const {
    return countBox->count();
}

void GoldEggSeriesDialog::showCost() {
    cost->setText(std::to_string(count() * price));
}

void GoldEggSeriesDialog::start() {
    const int eggs = count();
    if (!canAfford(static_cast<double>(eggs) * price)) return;
    if (eggs == 0) return showTip("EGG_5");
    auto then = std::move(onStart);
    removeFromParent();
    then(eggs);
}

}  // namespace ink
