/*
 * Shows what a dive gathered, offers lots that multiply it, and settles the dive when closed. The
 * constructor copies the gains once, while the multiplier is read from bookHouseDive at each use,
 * so a draw shows as soon as the store has changed and the labels are refreshed. A tap on a lot
 * goes through the checks and a confirmation to lotAction, which plays an effect and sends the
 * request; the outcome comes back through bookHouseLotDrawn to showLotResult. The buttons stay
 * hidden from the start of that effect until the draw has ended in some way.
 */
#include "game/screens/bookhouse/DiveResultPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/state/BookHouseChoices.h"
#include "game/state/BookHouseStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr int SLOTS = 4;
constexpr double SLOT_GAP = 62;
/// From the bottom up the lots, the counts, the slots and the multiplier, each clear of the next and the multiplier
/// clear of the title.
constexpr double LOTS_Y = 57, COUNTS_Y = 83, SLOTS_Y = 114, MULTIPLIER_Y = 150;
constexpr double DRAWING_FRAME_SECONDS = 0.05;
constexpr double OUTCOME_FRAME_SECONDS = 0.1;
constexpr Size LOT_BUTTON{96, 30};
constexpr double LOT_CAP = 3;
// A money lot is refused from this multiplier on, so at 2.5 only the gold lot can still be drawn.
constexpr double NORMAL_LOT_CAP = 2;

// Rounds down: 7 gathered at 1.5 gives 10. The labels and the closing tips both use it, so they
// agree.
int times(int count, double multiplier) {
    return floorToInt(std::floor(count * multiplier));
}

// Each lot has a ConfirmChoice of its own, kept in a global that outlives the panel.
ConfirmChoice& askBefore(BookHouseLotKind kind) {
    return kind == BookHouseLotKind::Money ? g_bNormalLot : g_bAdvanceLot;
}

}  // namespace

void DiveResultPanel::show(int houseId) {
    openScreen<DiveResultPanel>(houseId);
}

// Builds the whole panel only when something was gathered. Otherwise it returns after the OK
// button, and the lots, the multiplier's row and the signal's connection are not made.
DiveResultPanel::DiveResultPanel(int houseId) : Dialog(SIZE), houseId(houseId) {
    setTitlePicture("UI/ui_13_512.png");
    const int kinds = static_cast<int>(g_books->reses.size());
    if (bookHouseDive) {
        // Kinds are taken to be numbered from 1 without gaps. Zero counts are passed over, and
        // once SLOTS kinds are held further ones are left out, so the lowest kinds fill the slots.
        for (int kind = 1; kind <= kinds; ++kind) {
            const auto found =
                std::ranges::find(bookHouseDive->gains, kind, [](const BHResInfo& gain) { return int{gain.id}; });
            if (found != bookHouseDive->gains.end() && found->count != 0 && static_cast<int>(gains.size()) < SLOTS) {
                gains[kind] = found->count;
            }
        }
    }
    // Gains that all came to nothing show as nothing gathered: no lot is offered that could only multiply nothing.
    const bool gatheredNothing = gains.empty();
    // A copy, so that the zeros put in for show never reach gains, from which close() makes its
    // tips.
    std::map<int, int> shown = gains;
    if (gatheredNothing) {
        for (int kind = 1; kind <= SLOTS; ++kind) shown[kind] = 0;
    }
    // Centres the row: four slots 62 apart span 186, so the first stands 93 left of the middle.
    const double firstX = SIZE.width / 2 - SLOT_GAP * (SLOTS - 1) / 2;
    // The four slots stand whatever was gathered, and fill from the left.
    for (int slot = 0; slot < SLOTS; ++slot) {
        panel().add<DynamicSprite>("UI/ui_4_93.png").sized(40, 40).at(firstX + slot * SLOT_GAP, SLOTS_Y);
    }
    double x = firstX;
    for (const auto& [kind, count] : shown) {
        panel().add<DynamicSprite>(fmt::format("UI/158_{}.png", kind)).sized(30, 27).at(x, SLOTS_Y);
        countLabels[kind] = panel().add<Label>(fmt::format("×{}", count), 11).at(x, COUNTS_Y);
        x += SLOT_GAP;
    }

    ok = panel()
             .add<TextButton>(buttonPair("UI/ui_7_9"), commonText("common.label.ok"), [this] { close(); })
             .at(SIZE.width / 2, 22);
    if (gatheredNothing) return;

    lots = panel().add().z(1);
    // The tag is the kind's number, by which the method of the same name finds the button again.
    // Without a table row the button has no caption, and its tap does nothing.
    const auto lotButton = [this](BookHouseLotKind kind, double buttonX) {
        const BookHouseLot* row = g_bookshouse->kDrawLots.find(static_cast<int>(kind));
        lots->add<TextButton>(
                buttonPair("UI/ui_7_9"), row ? row->name : std::string(), [this, kind] { lotpotCallback(kind); },
                LOT_BUTTON)
            .at(buttonX, LOTS_Y)
            .tagged(static_cast<int>(kind));
    };
    lotButton(BookHouseLotKind::Money, SIZE.width / 4);
    lotButton(BookHouseLotKind::Gold, 3 * SIZE.width / 4);

    // The multiplier stands alone in its digit pictures, with no caption, its "1.0" centred over the slots.
    constexpr double DIGIT_WIDTH = 29, POINT_WIDTH = 6.5;
    multiplierRow = panel().add().at(SIZE.width / 2, MULTIPLIER_Y);
    multiplierDigits = multiplierRow
                           ->add<PictureNumber>(NumberPictures{.prefix = "UI/161_",
                                                               .zero = NumberPictures::Zero::Itself,
                                                               .digitWidth = DIGIT_WIDTH,
                                                               .point = "UI/162.png",
                                                               .markWidth = POINT_WIDTH})
                           .at(-(2 * DIGIT_WIDTH + POINT_WIDTH) / 2, 0);
    updateMultiAndResLabel();

    // Connected last, and only where lots are offered, because showLotResult refreshes the
    // multiplier's row and the count labels.
    bookHouseLotDrawn.connect(*this,
                              [this](std::optional<double> drawn, int drawType) { showLotResult(drawn, drawType); });
}

// Gives 1 while no lot has been drawn or when there is no dive, which leaves the counts as
// gathered.
double DiveResultPanel::multiplier() const {
    return bookHouseDive ? bookHouseDive->multiplier.value_or(1) : 1;
}

// Only for a panel that offers lots: with nothing gathered, the parent node of the buttons is
// never made.
Node& DiveResultPanel::lotButton(BookHouseLotKind kind) const {
    Node* button = lots->childByTag(static_cast<int>(kind));
    if (!button) throw std::out_of_range("no lot button");
    return *button;
}

std::string DiveResultPanel::shownCount(int kind) const {
    const auto found = countLabels.find(kind);
    return found == countLabels.end() ? std::string() : found->second->text();
}

// Checks the cap before the price, so a player at the cap reads that tip and not one about funds.
// Nothing is sent before the confirmation.
void DiveResultPanel::lotpotCallback(BookHouseLotKind kind) {
    const BookHouseLot* row = g_bookshouse->kDrawLots.find(static_cast<int>(kind));
    if (!row) return;
    const bool isMoney = kind == BookHouseLotKind::Money;
    const double now = multiplier();
    if (isMoney && now >= NORMAL_LOT_CAP) return showTipText(row->maxTips);
    if (!isMoney && now == LOT_CAP) return showTipText(row->maxTips);
    const double price = drawLotPrice(static_cast<int>(kind));
    if (isMoney && !canAffordMoney(price, "bookshouse.label.notEnoughMoney")) return;
    if (!isMoney && !canAfford(price, "bookshouse.label.notEnoughGold")) return;
    confirm(
        askBefore(kind), replaceAll(row->tip, "{0}", formatWhole(price)), [this, kind] { lotAction(kind); }, yesOrNo());
}

// The drawing effect plays in full before the request goes out, with the menu hidden from the
// start so that no second lot can be tapped meanwhile.
void DiveResultPanel::lotAction(BookHouseLotKind kind) {
    showMenu(false);
    playEffectOnce(*this, "Effect/1320062_6", DRAWING_FRAME_SECONDS,
                   [this, kind] {
                       // A refused request brings no answer, so the menu has to be given back
                       // here.
                       if (!bookHouseRequests.lot.begin(kind)) return showMenu(true);
                       // A lot reply that never comes gives the menu back when the indicator gives up.
                       sendAndWait<Packet_s2c_BooksHouse_Drawlots>(
                           Packet_c2s_BooksHouse_Drawlots{kind},
                           {.onTimeout = [panel = Handle<DiveResultPanel>(*this)] {
                               if (panel) panel->showMenu(true);
                           }});
                   })
        .at(SCREEN_CENTER)
        .z(2);
}

// An empty result only brings the menu back. Otherwise drawType picks the effect, and the labels
// change when it ends; they read the multiplier from the store and not from drawn.
void DiveResultPanel::showLotResult(std::optional<double> drawn, int drawType) {
    if (!drawn) return showMenu(true);
    playEffectOnce(*this, fmt::format("Effect/1320062_{}", drawType), OUTCOME_FRAME_SECONDS,
                   [this] {
                       showMenu(true);
                       updateMultiAndResLabel();
                   })
        .at(SCREEN_CENTER)
        .z(2);
}

// The lots and the multiplier's row do not exist when nothing was gathered, hence the tests.
void DiveResultPanel::showMenu(bool shown) {
    // The panel's buttons are one menu: while a lot is drawn neither OK nor the close button settles the dive.
    if (ok) ok->setVisible(shown);
    closeButton().setVisible(shown);
    if (lots) lots->setVisible(shown);
    if (multiplierRow) multiplierRow->setVisible(shown);
}

// Always multiplies the gathered counts and not the shown ones, so draws do not pile up: 10 shows
// as 15 at 1.5 and then as 20 at 2. It needs the row and labels of a panel with gains.
void DiveResultPanel::updateMultiAndResLabel() {
    multiplierRow->setVisible(true);
    multiplierDigits->setDecimal(multiplier(), 1);
    for (const auto& [kind, count] : gains)
        countLabels.at(kind)->setText(fmt::format("×{}", times(count, multiplier())));
}

// The multiplier is read before settleDive runs, so nothing that call does to the store can alter
// the tips. With nothing gathered the loop is empty and no tip appears.
void DiveResultPanel::close() {
    // The tips tell what the panel showed: the gains times the multiplier drawn last, or once without a draw.
    const double settled = multiplier();
    removeFromParent();
    // The request for the totals goes out first; the tips follow it.
    settleDive();
    for (const auto& [kind, count] : gains) {
        showTipText(fmt::format("{} ×{}", bookResourceName(kind), times(count, settled)));
    }
    playBackgroundMusic("");
    // The dive's layer has stayed open beneath the panel until now, and goes with it.
    closeScreen<DiveBookshouseLayer>();
}

const UnlistedScreen<DiveResultPanel> unlisted{"ends a dive"};

}  // namespace ink
