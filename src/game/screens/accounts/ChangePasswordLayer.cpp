#include "game/screens/accounts/ChangePasswordLayer.h"

#include "game/channel/MakerService.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

void ChangePasswordLayer::show() {
    openScreen<ChangePasswordLayer>();
}

ChangePasswordLayer::ChangePasswordLayer() : SettingsDialog({}) {
    setTitle(commonText("account.label.changePwd"), 12, Color::YELLOW);
    fields = panel().add<AccountFields>().at(245, 205);
    oldBox = fields->addPassword(commonText("account.label.originalPwd"));
    newBox = fields->addPassword(commonText("account.label.newPwd"));
    fields->addRepetition(commonText("common.label.conform"));
    panel().add<FormButton>("UI/323.png", [this] { submit(); }).at(PANEL.width / 2, 55);
}

bool ChangePasswordLayer::checkFields() {
    if (!AccountFields::checkPassword(*oldBox)) return false;
    if (newBox->text() != oldBox->text()) return fields->check();
    newBox->setText("");
    showTip("account.tip.changePwdError");
    return false;
}

void ChangePasswordLayer::submit() {
    if (!checkFields()) return;
    const std::string password = newBox->text();
    const auto change = accountType == AccountType::Maker ? curl_vesk_change_pwd : curl_dromel_change_pwd;

    // The service changes the password whether or not the form still stands when its answer comes: were the answer
    // dropped with the form, the stored password would no longer open the account at the next automatic login.
    const Handle<ChangePasswordLayer> form(*this);
    change(Owner::forever(), storedUserID(), oldBox->text(), password,
           AccountFields::whileWaiting(
               [form, changed = isChanged, type = accountType, password](const auto& reply, bool waited) {
                   if (*changed) return;
                   if (!form) return tellAfterClosing(reply, type, password, *changed);
                   form->answer(reply, waited, password);
               }));
}

void ChangePasswordLayer::answer(const std::optional<AccountReply>& reply, bool waited, const std::string& password) {
    // Once the wait has given up the form is the player's again: a refusal that comes then tells nothing over it.
    if (!fields->wentThrough(reply, waited)) return;
    *isChanged = true;
    fields->setBoxesShown(false);
    showNotice(*this, successText(reply, accountType), [this, password] {
        storePassword(accountType, password);
        close();
    });
}

void ChangePasswordLayer::tellAfterClosing(const std::optional<AccountReply>& reply, AccountType type,
                                           const std::string& password, bool& changed) {
    // The player has gone on from the form: the answer is told wherever he is, and a success is still kept once he
    // has seen it.
    if (const auto failure = failureText(reply)) return showNotice(*failure);
    changed = true;
    showNotice(Owner::forever(), successText(reply, type), [type, password] { storePassword(type, password); });
}

std::string ChangePasswordLayer::successText(const std::optional<AccountReply>& reply, AccountType type) {
    // The publisher tells its success in words of its own, when it has some.
    const bool ownWords = type == AccountType::Publisher && !reply->info.empty();
    return ownWords ? reply->info : commonText("account.tip.changePwdSuc");
}

const ListedScreen<ChangePasswordLayer> listed;

}  // namespace ink
