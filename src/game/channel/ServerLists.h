#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/channel/AccountReply.h"

/// Which game servers there are, and which roles an account has on one. The stored account type picks the service, and
/// a reply is read in the layout of the service that was asked.
namespace ink {

struct ServerEntry {
    bool isOpen() const { return state <= 0; }
    /// Why this client cannot enter; nothing when it can.
    std::optional<std::string> refusal() const;

    std::string id, name, host;
    int port{};
    /// "1" when the server is reached through the relay.
    std::string iswalled;
    int state{};
    bool isCompatible = true;
    /// What the player is told when it is closed, and when it is incompatible.
    std::string serverInfo, versionInfo;
    /// The publisher's second id.
    std::string originalID;
    /// Carried as the service gives them; the client goes by none of them.
    std::string game, serverType, version, md5;
    int flag{};
};

using ServerList = std::vector<ServerEntry>;

struct RoleEntry {
    std::string serverID, loginID, name;
    int level{}, heroID{};
    /// 0 for a maker account, whose roles differ by their login ids.
    std::int64_t roleID{};
    /// Carried, not shown.
    int vip{};
    /// The publisher's mark of the role that top-ups go to by default; carried, not used by the chooser.
    int is_default_recharge{};
};

/// Only the maker's service can refuse.
struct RoleListReply : AccountReply {
    std::vector<RoleEntry> roles;
    /// False when the maker's service answered with an error status. The chooser tells such a list as none fetched,
    /// while the start screen goes by what the body says.
    bool cameThrough = true;
};

inline constexpr std::size_t MAX_ROLES_PER_SERVER = 3;

/// All servers, the newest first.
void curl_server_list(Owner& owner, OnReply<ServerList> done);
/// The same for a check of the stored server, whose answer is still taken after the start screen has stopped waiting.
void curl_server_list_for_check(Owner& owner, OnReply<ServerList> done);
/// The one server that a new player is sent to, by the stored account type's service or by the one named.
void curl_recommended_server(Owner& owner, OnReply<ServerEntry> done);
void curl_recommended_server(Owner& owner, OnReply<ServerEntry> done, AccountType service);
/// The maker's service goes by `serverID` and `userID`; a publisher account asks `serverHost` with its stored login id.
void curl_role_list(Owner& owner, const std::string& serverID, const std::string& userID, const std::string& serverHost,
                    const OnReply<RoleListReply>& done);

/// A server of the Vietnamese edition.
struct ViServerEntry : ServerEntry {
    /// Goes with scratch-card top-ups.
    std::string channelId;
};

void curl_server_list_vi(Owner& owner, const std::string& client, const std::string& channel,
                         OnReply<std::vector<ViServerEntry>> done);

}  // namespace ink
