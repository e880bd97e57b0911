#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/tables/Edition.h"
#include "sandbox/WebHost.h"

/// What the account services know. Reach each with `sandbox.state<T>()`.
namespace ink::sandbox {

class Sandbox;

struct GameServer {
    std::string id, name, host;
    int port{};
    std::string iswalled = "0";
    int state{};
    bool isCompatible = true;
    /// Why it cannot be entered.
    std::string message;
};

struct GameServers {
    /// Two that are open, a closed one and one for a newer client, and four in the Vietnamese edition's list, which
    /// tells neither; all lead to the sandbox's one game port.
    explicit GameServers(Sandbox& sandbox);

    /// The first opened of `list` (its last), which both account services recommend; none while it is empty.
    const GameServer* recommended() const { return list.empty() ? nullptr : &list.back(); }

    /// The edition whose list holds the server. Ids that no list holds are the Chinese edition's.
    Edition editionOf(std::string_view serverId) const;

    /// The newest first: the Chinese edition's, which the maker's and the publisher's lists show, and those of the
    /// Vietnamese edition's own list. Each edition's servers have ids of their own, as they are servers of their own.
    std::vector<GameServer> list, viList;
};

struct MakerAccount {
    struct Binding {
        std::string serverId, loginName;
    };

    std::string password;
    std::vector<Binding> bindings;
    std::string phone;
    /// The latest text message: its id, and where it went.
    int smsid{};
    std::string smsPhone;
};

struct MakerAccounts {
    /// No phone rings, so every text message holds this code.
    static constexpr const char* PHONE_CODE = "123456";

    std::map<std::string, MakerAccount> byName;
};

struct PublisherAccount {
    std::string passwordDigest;
    /// In decimal, it is the account's login name.
    int uid{};
    /// The latest first.
    std::vector<std::string> playedServers;
};

struct PublisherAccounts {
    PublisherAccount& add(const std::string& name, const std::string& passwordDigest);

    std::map<std::string, PublisherAccount> byName;
};

/// Whether the request's `sign` is the MD5 of those fields followed by the key.
bool isSigned(const WebRequest& request, std::initializer_list<std::string_view> fields, const std::string& key);

}  // namespace ink::sandbox
