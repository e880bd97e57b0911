/*
 * Keeps the kind of account in the preferences and turns a service's reply into words for the
 * player.
 */
#include "game/channel/AccountReply.h"

#include "game/tables/Texts.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

AccountType storedAccountType() {
    // An unset or unknown value reads as Maker.
    return preferences().getString(pref::ACCOUNT_TYPE) == "1" ? AccountType::Publisher : AccountType::Maker;
}

void storeAccountType(AccountType type) {
    preferences().setString(pref::ACCOUNT_TYPE, type == AccountType::Publisher ? "1" : "0");
    preferences().flush();
}

std::optional<std::string> failureText(const std::optional<AccountReply>& reply) {
    // No reply means the network failed, so this test must come before the reply is read.
    if (!reply) return commonText("network.tip.error1");
    if (!reply->accepted) return refusalText(reply->info);
    return {};
}

std::string refusalText(const std::string& info) {
    // A refusal that brings no words of its own would show an empty notice.
    return info.empty() ? commonText("common.label.unknowError") : info;
}

}  // namespace ink
