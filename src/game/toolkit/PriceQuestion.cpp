/*
 * Words prices and asks the player to confirm them. The form that takes text makes a label of it
 * and passes it to the form that takes a node, which opens the alert; both run `onYes` at once
 * when the choice no longer asks.
 */
#include "game/toolkit/PriceQuestion.h"

#include <utility>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/ConfirmChoice.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {

std::string goldAmount(double gold) {
    return amountOfUnit(gold, "common.label.gold");
}

std::string silverAmount(double money) {
    return amountOfUnit(money, "common.label.money");
}

TextRun goldPrice(double gold) {
    return {goldAmount(gold), Color::YELLOW};
}

std::vector<TextRun> goldQuestion(double gold, std::vector<TextRun> purpose) {
    std::vector<TextRun> question{{commonText("common.alert.askCost"), Color::WHITE}, goldPrice(gold)};
    question.insert(question.end(), purpose.begin(), purpose.end());
    return question;
}

void confirmPrice(const Owner& owner, ConfirmChoice& choice, std::vector<TextRun> question, std::function<void()> onYes,
                  std::string_view yesKey, std::string_view noKey, double fontSize) {
    constexpr double WIDTH = 233;
    // Checked here as well, so that no label is built for a question that is not asked.
    if (!choice.asks()) return onYes();

    auto content = std::make_unique<Label>(std::move(question), fontSize);
    content->wrapped(WIDTH, Align::Center);
    confirmPrice(owner, choice, std::move(content), std::move(onYes), yesKey, noKey);
}

void confirmPrice(const Owner& owner, ConfirmChoice& choice, std::unique_ptr<Node> question,
                  std::function<void()> onYes, std::string_view yesKey, std::string_view noKey) {
    if (!choice.asks()) return onYes();

    // The asker may be gone by the time of the answer, and a yes then does nothing. `choice` is
    // held by reference and must live as long as the alert.
    const auto onButton = [asker = Witness(owner), &choice, onYes = std::move(onYes)](AlertButton button) {
        // Undoes a tick, which `onCheck` has already stored by now.
        if (button != AlertButton::First) return choice.setAsks(true);
        if (asker.alive()) onYes();
    };
    InkAlertLayer::showAlert(std::move(question), onButton,
                             {.firstLabel = commonText(yesKey),
                              .secondLabel = commonText(noKey),
                              .checkBoxText = commonText("common.alert.notip"),
                              .onCheck = [&choice](bool ticked) { choice.setAsks(!ticked); }});
}

}  // namespace ink
