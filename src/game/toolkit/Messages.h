#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/formulas/Attributes.h"
#include "game/tables/Texts.h"
#include "platform/base/Color.h"

/// Short ways to tell the player something, or to ask.
namespace ink {

class ConfirmChoice;
class Node;

void showTipText(const std::string& text, Color color = Color::YELLOW);
void showTipText(const std::string& text, double fontSize, Color color);
/// What a hero's life, attack and defence have gained, a tip each.
void showGrowthTips(double life, double attack, double defence);
/// What a change of equipment did: one coloured tip of the first of attack, defence and life that differs, or none.
void showAttributeChangeTip(const AttrMap& before, const AttrMap& after);

/// A floating yellow tip with the text of a key.
template <typename... Values>
void showTip(std::string_view key, const Values&... values) {
    showTipText(commonText(key, values...));
}

/// The answer to a claim of a reward: claimed, or not.
void showClaimTip(bool isGranted);

/// An alert with one button.
void showNotice(const std::string& text);
void showNotice(const Owner& owner, const std::string& text, std::function<void()> onOk);
/// The same with a text of its own looks.
void showNotice(const Owner& owner, std::unique_ptr<Node> text, std::function<void()> onOk = {});

struct Answers {
    /// Empty for "OK" and "Cancel".
    std::string yesLabel, noLabel;
    std::function<void()> onNo;
    /// The label of the "don't ask again" box; empty for the usual words.
    std::string checkLabel;
};

/// An alert with two buttons. Neither answer does anything once `owner` has ended.
void confirm(const Owner& owner, const std::string& question, std::function<void()> onYes, Answers answers = {});

/// The same with a "don't ask again" box. Once that has been ticked, `onYes` runs at once.
void confirm(const Owner& owner, ConfirmChoice& choice, const std::string& question, std::function<void()> onYes,
             Answers answers = {});

/// The same with a question that the caller has laid out, such as a label of coloured pieces.
void confirm(const Owner& owner, std::unique_ptr<Node> question, std::function<void()> onYes, Answers answers = {});
void confirm(const Owner& owner, ConfirmChoice& choice, std::unique_ptr<Node> question, std::function<void()> onYes,
             Answers answers = {});

/// Shows the tips that the stores raise, and gives the shell's alerts the edition's words. Once, at start-up.
void initMessages(const Owner& app);

}  // namespace ink
