/*
 * Puts tips and alerts on the screen. Tips end at the shared tip layer, while notices and
 * confirmations go through `ask`, which turns the alert's button into a yes or a no. A
 * confirmation with a `ConfirmChoice` first passes a gate that may skip the question.
 * `initMessages` feeds the tips raised elsewhere into the same path.
 */
#include "game/toolkit/Messages.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/state/ConfirmChoice.h"
#include "game/state/Notices.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

/// The question is a text or a node. The answers run only while the asker lasts; `onAnyNo` runs even after it ended.
template <typename Question>
void ask(const Owner& owner, Question question, std::function<void()> onYes, Answers answers, AlertOptions options,
         std::function<void()> onAnyNo = {}) {
    options.firstLabel = std::move(answers.yesLabel);
    options.secondLabel = std::move(answers.noLabel);
    // The alert can stay open longer than the screen that asked. The witness lets the callback
    // find that out before it runs an answer that may refer to that screen.
    const auto onButton = [asker = Witness(owner), onYes = std::move(onYes), onNo = std::move(answers.onNo),
                           onAnyNo = std::move(onAnyNo)](AlertButton button) {
        if (button != AlertButton::First && onAnyNo) onAnyNo();
        // Any button but the first counts as a no. An empty function is skipped, so a caller may
        // leave either answer out.
        const auto& answer = button == AlertButton::First ? onYes : onNo;
        if (asker.alive() && answer) answer();
    };
    InkAlertLayer::showAlert(std::move(question), onButton, options);
}

}  // namespace

void showTipText(const std::string& text, Color color) {
    InkTipLayer::sharedTip().showText(text, color);
}

void showTipText(const std::string& text, double fontSize, Color color) {
    InkTipLayer::sharedTip().showText(text, fontSize, color);
}

void showGrowthTips(double life, double attack, double defence) {
    // The defence tip has no space before its plus sign, as the game has always shown it.
    showTipText(joinWords({commonText("item.text.life"), " + ", formatWhole(life)}));
    showTipText(joinWords({commonText("item.text.atk"), " + ", formatWhole(attack)}));
    showTipText(joinWords({commonText("item.text.def"), "+ ", formatWhole(defence)}));
}

void showAttributeChangeTip(const AttrMap& before, const AttrMap& after) {
    // The order decides which change is told: with attack up 5 and life down 30, the one tip is
    // about attack.
    constexpr AttrId TIPPED[] = {ATTR_ATK, ATTR_DEF, ATTR_LIFE};
    for (const AttrId type : TIPPED) {
        const double change = attrValue(after, type) - attrValue(before, type);
        if (change == 0) continue;
        const Color color = change > 0 ? Color::GREEN : Color::RED;
        // The sign is a piece of its own, so the number goes in without one: a change of -12
        // becomes " - " and "12".
        return InkTipLayer::sharedTip().showColorLabel({{attrName(type), {255, 255, 153}},
                                                        {change > 0 ? " + " : " - ", color},
                                                        {formatWhole(std::abs(change)), color}});
    }
}

void showClaimTip(bool isGranted) {
    showTip(isGranted ? "common.label.getSuccessed" : "common.label.getFailed");
}

void showNotice(const std::string& text) {
    // Nothing runs on the button here, so there is no asker whose end would matter.
    showNotice(Owner::forever(), text, {});
}

void showNotice(const Owner& owner, const std::string& text, std::function<void()> onOk) {
    ask(owner, text, std::move(onOk), {}, {.singleButton = true});
}

void showNotice(const Owner& owner, std::unique_ptr<Node> text, std::function<void()> onOk) {
    ask(owner, std::move(text), std::move(onOk), {}, {.singleButton = true});
}

void confirm(const Owner& owner, const std::string& question, std::function<void()> onYes, Answers answers) {
    ask(owner, question, std::move(onYes), std::move(answers), {});
}

void confirm(const Owner& owner, std::unique_ptr<Node> question, std::function<void()> onYes, Answers answers) {
    ask(owner, std::move(question), std::move(onYes), std::move(answers), {});
}

namespace {

// Ticking the box turns the question off at once, before a button is pressed; a yes leaves it off,
// a no turns it on again. The alert's callbacks hold `choice` by reference, so it must outlive the
// alert.
template <typename Question>
void confirmUnlessDeclined(const Owner& owner, ConfirmChoice& choice, Question question, std::function<void()> onYes,
                           Answers answers) {
    // Here `onYes` runs inside the caller's own call, not later from a button.
    if (!choice.asks()) return onYes();

    // Read before `answers` is moved into the call below, which would leave the label empty or
    // unspecified.
    std::string checkLabel = answers.checkLabel.empty() ? commonText("common.alert.notip") : answers.checkLabel;
    // Otherwise the next tap would spend, unasked, what the player has just refused to: also where the screen that
    // asked has closed behind the question.
    ask(owner, std::move(question), std::move(onYes), std::move(answers),
        {.checkBoxText = std::move(checkLabel), .onCheck = [&choice](bool ticked) { choice.setAsks(!ticked); }},
        [&choice] { choice.setAsks(true); });
}

}  // namespace

void confirm(const Owner& owner, ConfirmChoice& choice, const std::string& question, std::function<void()> onYes,
             Answers answers) {
    confirmUnlessDeclined(owner, choice, question, std::move(onYes), std::move(answers));
}

void confirm(const Owner& owner, ConfirmChoice& choice, std::unique_ptr<Node> question, std::function<void()> onYes,
             Answers answers) {
    // A node has a single owner, so it is moved along; if the question is skipped, it is destroyed
    // without being shown.
    confirmUnlessDeclined(owner, choice, std::move(question), std::move(onYes), std::move(answers));
}

void initMessages(const Owner& app) {
    InkAlertLayer::setDefaultLabels(commonText("common.label.ok"), commonText("common.label.cancel"));
    // The lambda picks the overload without a font size; the bare function name would be
    // ambiguous.
    tipRaised.connect(app, [](const std::string& text, Color color) { showTipText(text, color); });
}

}  // namespace ink
