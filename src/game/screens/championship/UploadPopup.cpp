/*
 * Lets the player send the line-up, and switches the popup between two states: ready to upload, or
 * waiting for a cooldown. changeUploadCDStatus makes that switch for the constructor, the
 * countdown's end and the championship's events. The requests themselves change nothing on the
 * popup; it waits for the event that tells of the answer. The remaining time is read from the
 * store, so a popup opened in the middle of a cooldown shows the true rest.
 */
#include "game/screens/championship/UploadPopup.h"

#include "game/formulas/champion.h"
#include "game/state/ChampionshipChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr Size WINDOW{300, 200};
// The key of the g_goldconfig entry that goes into the clearing price.
constexpr int CLEAR_PRICE = 350;
constexpr double MARGIN = 20;

// Missing championship info counts as no cooldown.
int cooldownLeft() {
    return championState.info ? championState.info->upload.left() : 0;
}

}  // namespace

void UploadPopup::show() {
    if (championState.info) openScreen<UploadPopup>();
}

// Needs a match the player has applied for, a player who is not dead, and a stage strictly between
// 0 and Ended. Stage 0 and Ended itself both refuse.
bool UploadPopup::mayUpload() {
    if (!championState.info) return false;
    const ChampionInfo& info = *championState.info;
    const auto stage = static_cast<int>(info.stageOf(info.applyedMatchID));
    return !info.isDead && info.applyedMatchID > 0 && stage > 0 && stage < static_cast<int>(ChampionStage::Ended);
}

UploadPopup::UploadPopup() : Dialog(WINDOW, "UI/ui_13_58.png") {
    addBacking(panel().add().sized(WINDOW.width - 24, 84).anchored(Anchor::BottomLeft).at(12, 92), "UI/ui_13_620.png");
    setTitle(commonText("CHAMPIONSHIP_2"));
    panel()
        .add<Label>(commonText("CHAMPIONSHIP_27"), 10, TEXT_PLAIN)
        .wrapped(WINDOW.width - 2 * MARGIN)
        .anchored(Anchor::TopLeft)
        .at(MARGIN, 168);

    cooldown = panel().add<CountdownLabel>(Countdown{}, 12, Color::GREEN).at(WINDOW.width / 2 - 20, 76);
    cooldown->setText("00:00:00");
    cooldown->worded([](int left) { return dateFormate(left); });
    // A cooldown that runs out while the popup is open frees the upload button without waiting for
    // a message from the server.
    cooldown->whenOver([this] { changeUploadCDStatus(false); });
    clearButton = panel()
                      .add<PictureButton>(buttonPair("UI/ui_4_36"), Size{22, 22}, [this] { clearCostCD(); })
                      .at(WINDOW.width / 2 + 44, 76);
    uploadButton = panel()
                       .add<TextButton>(
                           buttonTrio("UI/ui_7_144"), commonText("CHAMPIONSHIP_10"), [this] { upload(); }, Size{84, 28})
                       .at(WINDOW.width / 2, 34);

    // A player who may not upload sees neither countdown nor clear button, only the disabled
    // upload button. Otherwise the cooldown alone decides the state.
    const bool allowed = mayUpload();
    uploadButton->setEnabled(allowed);
    if (allowed) {
        changeUploadCDStatus(cooldownLeft() > 0);
    } else {
        cooldown->setVisible(false);
        clearButton->setVisible(false);
    }
    championChanged.connect(*this, [this](const ChampionEvent& event) { changed(event); });
}

// A failed upload or clearing leaves the buttons as they are, so the player can try again from the
// same state.
void UploadPopup::changed(const ChampionEvent& event) {
    switch (event.change) {
        case ChampionChange::Uploaded:
            if (event.succeeded) changeUploadCDStatus(true);
            return;
        case ChampionChange::Cleared:
            if (event.succeeded) changeUploadCDStatus(false);
            return;
        case ChampionChange::RunOver: return changeUploadCDStatus(false);
        default: return;
    }
}

// Starting takes the countdown from the store, which must therefore hold the new cooldown by the
// time the event arrives. Stopping replaces it with an empty one, so no old time goes on running
// behind the hidden label.
void UploadPopup::changeUploadCDStatus(bool isStart) {
    if (isStart && championState.info) cooldown->restart(championState.info->upload);
    if (!isStart) cooldown->restart({});
    cooldown->setVisible(isStart);
    clearButton->setVisible(isStart);
    uploadButton->setEnabled(!isStart);
}

void UploadPopup::upload() {
    // The store's time is asked again here, so the refusal does not depend on the button's state
    // alone.
    if (cooldownLeft() > 0) return showTip("CHAMPIONSHIP_ERROR_52");
    // The usual time-out: without one, a reply lost on the way would hold the screen for good. The answer tells of
    // itself on this popup only: one that comes once the player has closed it, or opened it anew, only starts the
    // cooldown, which the newer popup shows.
    if (uploadChampionTeam(Asker(*this))) waitFor<Packet_S2C_ChampionUpdate>();
}

void UploadPopup::clearCostCD() {
    // With no time left there is nothing to pay for, and no question is asked.
    const int left = cooldownLeft();
    if (left <= 0) return;
    // The price is fixed when the question opens. The sum in the text and the sum checked in pay
    // are the same, even if the player answers much later.
    const int cost = calcChampionClearCDTime(0, left, g_goldconfig.at(CLEAR_PRICE));
    // A refusal is told as the upload's is.
    const auto pay = [cost, asker = Asker(*this)] {
        if (!canAfford(cost)) return;
        if (clearChampionUploadCooldown(asker)) waitFor<Packet_S2C_ChampionClearCDTime>();
    };
    confirm(g_clearChampionUploadCD, commonText("champion.tip.clearCD", "", cost), pay,
            yesOrAskAgain(g_clearChampionUploadCD));
}

// Opened from the screen list, the popup may find an empty store, and show() would then do
// nothing. Default info is put in only where none exists, and try_emplace leaves a bracket that is
// already there untouched.
const UnlistedScreen<UploadPopup> unlisted{"opened from the championship's screen", [] {
                                               if (!championState.info) championState.info = ChampionInfo{};
                                               championState.brackets.try_emplace(JUNIOR_MATCH);
                                               UploadPopup::show();
                                           }};

}  // namespace ink
