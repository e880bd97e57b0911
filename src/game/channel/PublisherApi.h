#pragma once

#include <string>

#include "game/channel/ServerLists.h"

/// The publisher's account API. Only the MD5 digest of a password travels.
namespace ink {

struct PublisherReply : AccountReply {
    /// The account's login id and name.
    std::string uid, username;
    /// Where the account has played, each server once.
    ServerList servers;
};

void curl_dromel_login(Owner& owner, const std::string& userID, const std::string& passwordDigest,
                       OnReply<PublisherReply> done);
void curl_dromel_register(Owner& owner, const std::string& userID, const std::string& password,
                          OnReply<PublisherReply> done);
void curl_dromel_change_pwd(Owner& owner, const std::string& userID, const std::string& password,
                            const std::string& newPassword, OnReply<AccountReply> done);
/// Records that the stored account plays on that server.
void curl_dromel_history_server(const std::string& serverID);

}  // namespace ink
