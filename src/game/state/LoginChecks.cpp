/*
 * Checks the stored login data and the text typed into login fields. The typed checks run in order
 * and stop at the first rule broken, which `refuse` turns into a raised tip and a replacement
 * text. No value means that the text passed, while an empty string means that the field is to be
 * cleared. `invalidKeyword` raises no tip.
 */
#include "game/state/LoginChecks.h"

#include "game/channel/ChannelRecord.h"
#include "game/state/Notices.h"
#include "game/state/ServerChoice.h"
#include "game/tables/xml_KeyWord.h"
#include "platform/base/Strings.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr std::size_t SHORTEST_ID = 2, LONGEST_ID = 16;
constexpr std::size_t SHORTEST_PASSWORD = 6, LONGEST_PASSWORD = 20;
constexpr std::string_view SIGNS_IN_IDS = "_.@";
constexpr std::string_view SIGNS_IN_PASSWORDS = ".!@#$^&*()";
constexpr std::string_view SIGNS_NOT_IN_ROLE_NAMES = R"( `~!@#$^&*()_+{}:"<>?-=[];',./)";

/// The longest start of the text that holds only ASCII letters, digits and these signs.
std::string_view allowedStart(std::string_view text, std::string_view signs) {
    std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    allowed += signs;
    return text.substr(0, text.find_first_not_of(allowed));
}

std::string refuse(std::string_view tipKey, std::string_view replacement = {}) {
    raiseTip(tipKey);
    return std::string(replacement);
}

}  // namespace

bool isLoginDataInvalid() {
    return isServerDataInvalid() || (g_platform.isHaveGuest && preferences().getString(pref::LOGIN_ID).empty());
}

bool isUserDataInvalid() {
    return preferences().getString(pref::USER_ID).empty() || (g_platform.isHaveGuest && readCredential().empty());
}

std::optional<std::string> checkLoginIDIsInvalid(std::string_view id) {
    if (id.empty()) return refuse("user.tip.emptyLoginID");
    const std::string_view allowed = allowedStart(id, SIGNS_IN_IDS);
    // The replacement is the allowed start: "ab c" becomes "ab". An id refused for its length
    // alone comes back whole.
    if (allowed != id || id.size() < SHORTEST_ID || id.size() > LONGEST_ID) {
        return refuse("user.tip.invalidLoginID", allowed);
    }
    return std::nullopt;
}

std::optional<std::string> checkLoginPwdIsInvalid(std::string_view password) {
    if (password.empty()) return refuse("user.tip.emptyLoginPwd");
    // Sizes count bytes, which equal characters for a password that passes the sign test below, as
    // that admits ASCII only.
    if (password.size() < SHORTEST_PASSWORD || password.size() > LONGEST_PASSWORD) {
        return refuse("user.tip.noLenLoginPwd");
    }
    if (allowedStart(password, SIGNS_IN_PASSWORDS) != password) return refuse("user.tip.invalidLoginPwd");
    return std::nullopt;
}

std::optional<std::string> checkRoleNameIsInvalid(std::string_view name) {
    if (name.empty()) return refuse("user.tip.emptyUserName");
    // Letters beyond ASCII pass this search, as UTF-8 never uses ASCII bytes inside a longer
    // character.
    if (name.find_first_of(SIGNS_NOT_IN_ROLE_NAMES) != std::string_view::npos) {
        return refuse("user.tip.invalidUserName", name);
    }
    if (const std::string* word = findBannedWord(name)) {
        // Only the one word found is cut out. The remainder is not searched again here, so a
        // second banned word shows up at the next check.
        return refuse("user.tip.invalidUserName", replaceAll(name, *word, ""));
    }
    return std::nullopt;
}

bool invalidKeyword(std::string_view text) {
    return findBannedWord(text) != nullptr;
}

}  // namespace ink
