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
    const bool isMaker = accountType == AccountType::Maker;
    const std::string password = newBox->text();

    const auto change = isMaker ? curl_vesk_change_pwd : curl_dromel_change_pwd;
    change(*this, storedUserID(), oldBox->text(), password,
           busyUntilDone({.timeout = AccountFields::PATIENCE}, [=, this](const auto& reply) {
               if (isChanged || !fields->wentThrough(reply)) return;
               isChanged = true;
               fields->setBoxesShown(false);
               // The publisher tells its success in words of its own, when it has some.
               const bool ownWords = !isMaker && !reply->info.empty();
               showNotice(*this, ownWords ? reply->info : commonText("account.tip.changePwdSuc"), [this, password] {
                   storePassword(accountType, password);
                   close();
               });
           }));
}

const ListedScreen<ChangePasswordLayer> listed;

}  // namespace ink
