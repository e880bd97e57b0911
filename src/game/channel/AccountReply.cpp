#include "game/channel/AccountReply.h"

#include "game/tables/Texts.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

AccountType storedAccountType() {
    return preferences().getString(pref::ACCOUNT_TYPE) == "1" ? AccountType::Publisher : AccountType::Maker;
}

void storeAccountType(AccountType type) {
    preferences().setString(pref::ACCOUNT_TYPE, type == AccountType::Publisher ? "1" : "0");
    preferences().flush();
}

std::optional<std::string> failureText(const std::optional<AccountReply>& reply) {
    if (!reply) return commonText("network.tip.error1");
    // A refusal that brings no words of its own would show an empty notice.
    if (!reply->accepted) return reply->info.empty() ? commonText("common.label.unknowError") : reply->info;
    return {};
}

}  // namespace ink
