/*
 * Builds an account form row by row, validates it and reports failures over it. The add methods
 * all go through `addRow`, which records the box so that `setBoxesShown` reaches it. `check` works
 * on the handles they leave behind: name and repetition are optional, but a password row must have
 * been added before it runs.
 */
#include "game/screens/accounts/AccountFields.h"

#include "game/state/LoginChecks.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr Size BOX{240, 35};
constexpr int NAME_LIMIT = 16;

/// `mended` is what a check wants the box to hold instead.
bool passes(EditBox& box, const std::optional<std::string>& mended) {
    if (mended) box.setText(*mended);
    return !mended;
}

}  // namespace

EditBox& AccountFields::addRow(const std::string& label) {
    // The rows already present set the height: the first stands at 0, the third at -84.
    const double y = -ROW_HEIGHT * static_cast<double>(boxes.size());
    add<Label>(label, 13, TEXT_PLAIN).anchored(Anchor::Right).at(-BOX.width / 2 - 8, y).fitted(100);
    add<DynamicScale9Sprite>("UI/ui_13_96.png", BOX).at(0, y);
    return *boxes.emplace_back(add<EditBox>(Size{BOX.width - 12, BOX.height}, "", 14).at(0, y).bare());
}

void AccountFields::addName(const std::string& label) {
    nameBox = addRow(label).limited(NAME_LIMIT);
}

EditBox& AccountFields::addPassword(const std::string& label, int limit) {
    // A later password row takes over this handle, so a form with two must keep the returned
    // reference to reach the earlier box.
    passwordBox = addRow(label).limited(limit).masked();
    return *passwordBox;
}

void AccountFields::addRepetition(const std::string& label) {
    repetitionBox = addRow(label).limited(PASSWORD_LIMIT).masked();
}

bool AccountFields::checkPassword(EditBox& box) {
    return passes(box, checkLoginPwdIsInvalid(box.text()));
}

bool AccountFields::check() {
    if (nameBox && !passes(*nameBox, checkLoginIDIsInvalid(name()))) return false;
    if (!checkPassword(*passwordBox)) return false;
    if (!repetitionBox) return true;
    if (!checkPassword(*repetitionBox)) return false;

    // Both passwords have passed on their own by now. A mismatch raises the tip and leaves both
    // texts as typed.
    const bool isSame = repetitionBox->text() == password();
    if (!isSame) showTip("user.tip.repwdError");
    return isSame;
}

void AccountFields::setBoxesShown(bool shown) {
    for (const auto& box : boxes) {
        box->setEnabled(shown);
        box->setVisible(shown);
    }
}

bool AccountFields::wentThrough(const std::optional<AccountReply>& reply) {
    const auto failure = failureText(reply);
    if (failure) showFailure(*failure);
    return !failure;
}

bool AccountFields::wentThrough(const std::optional<AccountReply>& reply, bool waited) {
    return waited ? wentThrough(reply) : !failureText(reply);
}

void AccountFields::showFailure(const std::string& message) {
    setBoxesShown(false);
    showNotice(*this, message, [this] { setBoxesShown(true); });
}

}  // namespace ink
