#include "game/screens/instances/HangUpForm.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/instances/HangUpRunList.h"
#include "game/state/InstanceChoices.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

HangUpForm::HangUpForm(const std::string& background, bool showsExp, std::string rowPlate, const HangUpButtonArt& art)
    : BaseDialog(background) {
    setZOrder(Z_POPUP);
    setTitle(commonText("battle.label.hangUpInstance"));
    auto& well = panel().add<HeadedWell>(Size{279, 274}, "").at(8, 12);
    status = well.add<Label>("", 11, Color::GREEN).anchored(Anchor::Left).at(10, 255).fitted(260);
    runList = well.add<HangUpRunList>(showsExp, std::move(rowPlate)).at(3, 12);
    // Its caption follows the hang-up's state.
    startButton = panel()
                      .add<TextButton>(
                          art.start, "", [this] { hangUp(); }, Size{76, 24})
                      .at(333, 26);
    panel()
        .add<TextButton>(
            art.exit, commonText("common.label.exit"), [this] { close(); }, Size{76, 24})
        .at(423, 26);
}

void HangUpForm::close() {
    if (!isHangUping) return removeFromParent();
    const auto stopAndClose = [this] {
        removeFromParent();
        sendStop();
    };
    confirm(commonText("battle.label.stopHangUpTip"), stopAndClose, yesOrNo());
}

void HangUpForm::setRunning(bool running) {
    isHangUping = running;
    // The list of instances closes with each change of state, so that the count box it hides is shown again as the
    // state enables or disables it.
    order.closeChoices();
    startButton->caption().setText(commonText(running ? "common.label.stop" : "common.label.start"));
    order.setEnabled(!running);
    for (const Handle<Button>& chooser : choosers) chooser->setEnabled(!running);
    accelerateButton->setVisible(running);

    ticker.stop();
    if (!running) return expectedTime->stop();
    // While it runs the button stops it, whatever the keys or the stamina now cover: a hang-up found running after a
    // login may have taken them all.
    startButton->setEnabled(true);
    ticker.start(*this, *status);
    // The hang-up ends a second after its time has shown 0: the count runs a second longer than it shows.
    expectedTime->keepingStep().worded([](int seconds) { return dateFormate(seconds - 1); }).whenOver([this] {
        stop();
    });
    expectedTime->count(totalTime + 1);
}

void HangUpForm::backToIdle() {
    setRunning(false);
    status->setText(commonText("battle.label.hangUpEnd"));
    initData();
}

void HangUpForm::stop() {
    backToIdle();
    sendStop();
}

void HangUpForm::setTotalTime(int seconds) {
    totalTime = seconds;
    expectedTime->setText(dateFormate(seconds));
}

void HangUpForm::moveTotalTime(int seconds) {
    if (isHangUping) expectedTime->count(seconds + 1, CountdownLabel::Shown::AtNextSecond);
}

int HangUpForm::timeLeft() const {
    return isHangUping ? expectedTime->left() - 1 : totalTime;
}

void HangUpForm::askToFinishAtOnce(double price, std::function<void()> finish) {
    const std::string question =
        joinWords({commonText("common.alert.askCost"), goldAmount(price), commonText("common.alert.askCleanCD")});
    confirm(g_hangUpCleanCDTip, question, std::move(finish), yesOrAskAgain(g_hangUpCleanCDTip));
}

}  // namespace ink
