#pragma once

#include <cstdint>
#include <string>

#include "game/channel/AccountReply.h"

/// The maker's account service. A `userID` is an account's name, a `loginID` the name that a role logs in with.
namespace ink {

void curl_vesk_login(Owner& owner, const std::string& userID, const std::string& password, OnReply<AccountReply> done);
void curl_vesk_register(Owner& owner, const std::string& userID, const std::string& password,
                        OnReply<AccountReply> done);
/// Gives the account a login id on one server.
void curl_vesk_bind(Owner& owner, const std::string& userID, const std::string& password, const std::string& loginID,
                    const std::string& serverID, OnReply<AccountReply> done);
void curl_vesk_change_pwd(Owner& owner, const std::string& userID, const std::string& password,
                          const std::string& newPassword, OnReply<AccountReply> done);

/// The reply's content is of no use to the client: `done` learns whether one came.
void curl_get_recent_logined_servers(Owner& owner, std::function<void(bool answered)> done);

enum class PhoneState { Unbound, Bound, Unknown };

struct PhoneCodeReply {
    int status{};
    /// The id of the text message, if one went out.
    std::optional<std::int64_t> smsid;
};

struct PhoneBinding {
    std::string userID, loginID, serverID, phoneNum, vdcode;
    std::int64_t smsid{};
};

void curl_check_bind_phone(Owner& owner, const std::string& userID, OnReply<PhoneState> done);
void curl_get_phone_code(Owner& owner, const std::string& userID, const std::string& phoneNum,
                         OnReply<PhoneCodeReply> done);
void curl_bind_phone(Owner& owner, const PhoneBinding& binding, OnReply<AccountReply> done);

}  // namespace ink
