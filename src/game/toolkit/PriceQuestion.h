#pragma once

#include <memory>
#include <vector>

#include "game/toolkit/Messages.h"
#include "platform/engine/Label.h"

namespace ink {

/// "20 gold", with a space only where the edition's word for gold is spelt in letters.
std::string goldAmount(double gold);
/// "20 silver", the same for money.
std::string silverAmount(double money);
/// The gold amount in yellow.
TextRun goldPrice(double gold);
/// "Spend 20 gold", and then what for: the usual question of `confirmPrice`.
std::vector<TextRun> goldQuestion(double gold, std::vector<TextRun> purpose);

/// Asks before something is paid for: "yes", "no" and a "don't ask again" box, whose tick holds only with a yes.
/// Once it holds, `onYes` runs at once.
void confirmPrice(const Owner& owner, ConfirmChoice& choice, std::vector<TextRun> question, std::function<void()> onYes,
                  std::string_view yesKey = "common.label.yes", std::string_view noKey = "common.label.no",
                  double fontSize = DEFAULT_FONT_SIZE);
/// The same with a question of the caller's making.
void confirmPrice(const Owner& owner, ConfirmChoice& choice, std::unique_ptr<Node> question,
                  std::function<void()> onYes, std::string_view yesKey = "common.label.yes",
                  std::string_view noKey = "common.label.no");

}  // namespace ink
