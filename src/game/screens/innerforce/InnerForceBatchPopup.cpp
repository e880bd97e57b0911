#include "game/screens/innerforce/InnerForceBatchPopup.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/innerforce/InnerForcePractice.h"
#include "game/state/InnerForceStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size PANEL{224, 160};
/// Over the tab and its frame.
constexpr int Z_BATCH = 5;
constexpr int LAST_STEP = 655;
/// The guide's arrows point at the count's row and at the buttons under it.
constexpr double COUNT_Y = 87;

}  // namespace

void InnerForceBatchPopup::show() {
    auto& popup = runningScene().add<InnerForceBatchPopup>();
    NewGuideLayer::completeIfAt({652}, [&popup] { NewGuideLayer::show(popup, 653); });
}

InnerForceBatchPopup::InnerForceBatchPopup() : Dialog(PANEL, USUAL_PANEL, Z_BATCH) {
    setTitle(commonText("innerforce.label.batch"));
    Node& board = panel();
    board.add<Label>(commonText("innerforce.text.multi_practise"), 11, TEXT_HEADING).at(PANEL.width / 2, 128);

    auto& kinds = board.add<InkSingleMenu>();
    const auto addKind = [this, &kinds](std::string_view textKey, PracticeKind kind, double x) {
        return &kinds
                    .add<TabButton>(
                        commonText(textKey), [this, kind] { choose(kind); }, Size{84, 22})
                    .at(x, 108);
    };
    kinds.singleSelectItem(*addKind("innerforce.danyao.practise", PracticeKind::Pills, 60));
    if (isFunctionOpenByVipLevel(g_leadHero.vip_level)) addKind("innerforce.gold.practise", PracticeKind::Gold, 164);

    board.add<Label>(withPlainColon(commonText("hunt.label.num")), 11, TEXT_PLAIN)
        .anchored(Anchor::Right)
        .at(72, COUNT_Y)
        .fitted(60);
    // Only a count above the most is written over while typing; an empty box waits for the end of the typing.
    countBox =
        board.add<CountField>(Size{70, 20}, 8).at(112, COUNT_Y).between(0, [this] { return most(); }).keepsEmpty();
    countBox->ended.connect(*this, [this] {
        normalise();
        showCost();
    });
    board
        .add<TextButton>(
            commonText("common.label.max"), [this] { takeMost(); }, Size{44, 22})
        .at(178, COUNT_Y);
    cost = board.add<Label>("", 10, TEXT_DESCRIPTION).at(PANEL.width / 2, 60).fitted(PANEL.width - 16);
    board
        .add<TextButton>(
            commonText("innerforce.text.practise"), [this] { practise(); }, Size{82, 26})
        .at(PANEL.width / 2, 26);

    choose(PracticeKind::Pills);
    innerForcePractised.connect(*this, [this](const PracticeOutcome&) { afterPractice(); });
    // The count of gold practices made may come in after the popup has opened: the price shown follows it, so that
    // the line never names a price that the practice will not cost.
    innerForceChanged.connect(*this, [this](InnerForceEvent) { showCost(); });
}

void InnerForceBatchPopup::choose(PracticeKind kind) {
    practiceType = kind;
    countBox->setCount(1);
    showCost();
}

int InnerForceBatchPopup::most() const {
    return practiceType == PracticeKind::Pills ? mostPillPractices() : mostAffordableGoldPractices();
}

void InnerForceBatchPopup::normalise() {
    const int limit = most();
    if (limit == 0) return countBox->setCount(0);
    if (countBox->count() == 0) countBox->setCount(1);
}

void InnerForceBatchPopup::showCost() {
    const int count = countBox->count();
    const std::string text =
        practiceType == PracticeKind::Pills
            ? joinWords({count, commonText("innerforce.text.individual"), commonText("innerforce.text.danyao")})
            : goldAmount(goldPracticeTotal(count));
    cost->setText(joinWords({commonText("innerforce.text.practiceCost"), ":", text}));
}

void InnerForceBatchPopup::afterPractice() {
    countBox->setCount(std::min(countBox->count(), most()));
    normalise();
    showCost();
}

void InnerForceBatchPopup::takeMost() {
    NewGuideLayer::completeIfAt({653}, [this] { NewGuideLayer::show(*this, 654); });
    countBox->setCount(most());
    normalise();
    showCost();
}

void InnerForceBatchPopup::practise() {
    NewGuideLayer::completeIfAt({654}, [this] { NewGuideLayer::show(*this, LAST_STEP); });
    // The question of a gold practice stands over the popup, and the count waits under it, out of reach.
    practiseInnerForce(*this, practiceType, countBox->count(), [this](bool asked) {
        countBox->setVisible(!asked);
        countBox->setEnabled(!asked);
    });
}

void InnerForceBatchPopup::close() {
    // Closing before the series' end gives it up; a guide that is over stays over.
    if (NewGuideLayer::isAt({LAST_STEP})) {
        NewGuideLayer::newGuideComplete_c2s();
    } else if (g_leadHero.guid_step < LAST_STEP) {
        NewGuideLayer::leaveSeries();
    }
    Dialog::close();
}

const UnlistedScreen<InnerForceBatchPopup> unlisted{"opens from the inner-force tab",
                                                    [] { InnerForceBatchPopup::show(); }};

}  // namespace ink
