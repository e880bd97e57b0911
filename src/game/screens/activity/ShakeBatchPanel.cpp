/*
 * Sets up the purchase dialog for a batch of shakes and leaves the choosing of the count to the
 * base class.
 */
#include "game/screens/activity/ShakeBatchPanel.h"

#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ShakeStore.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// The count offered at first; with the step of 10 the next one up is 20.
constexpr int USUAL_COUNT = 10;
constexpr int STEP = 10;

}  // namespace

// The unit price is read once, as the dialog is built, whereas the gold held and `canPay` are
// callbacks, evaluated when the dialog asks.
ShakeBatchPanel::ShakeBatchPanel(std::function<void(int)> startBatch)
    : PurchaseDialog({.title = commonText("shake.label.batchShake"),
                      .countWords = commonText("shake.label.num"),
                      .totalWords = commonText("shake.label.needGolds"),
                      .currencyIcon = "UI/ui_4_2.png",
                      .unitPrice = shakePrice(),
                      .mostCount = MAX_BATCH_SHAKES,
                      .step = STEP,
                      .firstCount = USUAL_COUNT,
                      .held = [] { return g_leadHero.golds; },
                      .canPay = [](double total) { return canAfford(total); },
                      .confirmWords = commonText("shake.label.startShake"),
                      .cancelWords = commonText("common.label.cancel"),
                      .onConfirm = std::move(startBatch)}) {}

// Opened this way the panel gets a callback that ignores the count, so confirming starts no batch.
const UnlistedScreen<ShakeBatchPanel> unlisted{"asks for the shake page that opens it",
                                               [] { runningScene().add<ShakeBatchPanel>([](int) {}); }};

}  // namespace ink
